/*
 * Turns an entry's record into 146 bytes and back, builds the forms of its name, and keeps its
 * lists in shape. Codifica and Decodifica mirror each other, field by field and width by width, so
 * a change to one needs the same change in the other. The name forms all rest on NomeUnico, which
 * tells one long name from a surname and a name.
 */
#include "tolverna/book/entry.h"

#include "lib/files/record.h"
#include "lib/text/sorting.h"
#include "platform/clock.h"
#include "platform/file.h"

#include <algorithm>

namespace zelto::tolverna {
namespace {

constexpr int larghezzaData = 6;
constexpr char segnoNomeUnico = "␁"_car;

} // namespace

std::string RecordNominativo::Codifica() const
{
    return ScrittoreRecord()
        .Testo(cognome, larghezzaNome)
        .Testo(nome, larghezzaNome)
        .Intero<std::uint32_t>(dataOraInserimento)
        .Testo(qualifica, larghezzaQualifica)
        .Intero<std::uint32_t>(categorie)
        .Testo(dataNascita, larghezzaData)
        .Intero<std::int32_t>(catenaTelefoni)
        .Intero<std::int32_t>(catenaIndirizzi)
        .Intero<std::int32_t>(catenaNote)
        .Contenuto();
}

RecordNominativo RecordNominativo::Decodifica(std::string_view byte)
{
    // Initialisers in braces run from left to right, so each read takes up where the one before it
    // stopped.
    LettoreRecord record(byte);
    return {.cognome = record.Testo(larghezzaNome),
            .nome = record.Testo(larghezzaNome),
            .dataOraInserimento = record.Intero<std::uint32_t>(),
            .qualifica = record.Testo(larghezzaQualifica),
            .categorie = record.Intero<std::uint32_t>(),
            .dataNascita = record.Testo(larghezzaData),
            .catenaTelefoni = record.Intero<std::int32_t>(),
            .catenaIndirizzi = record.Intero<std::int32_t>(),
            .catenaNote = record.Intero<std::int32_t>()};
}

bool RecordNominativo::NomeUnico() const
{
    return CarattereA(nome, larghezzaNome) == segnoNomeUnico;
}

std::string RecordNominativo::Chiave() const
{
    return Adatta(cognome, larghezzaNome) + Adatta(nome, larghezzaNome);
}

std::string NelCampo(std::string_view testo, int larghezza)
{
    return RifilaDestra(testo.substr(0, larghezza));
}

std::string NominativoCompleto(const RecordNominativo& record)
{
    // The mark is at place 30 of the name, which is place 60 of the key, so taking 59 characters
    // leaves it out.
    if (record.NomeUnico())
        return RiduciSpazi(Tratto(record.Chiave(), 1, 2 * larghezzaNome - 1));
    if (!record.cognome.empty())
        return RiduciSpazi(record.cognome + ' ' + record.nome);
    return record.nome.empty() ? std::string() : ' ' + record.nome;
}

std::string NominativoPerNome(const RecordNominativo& record)
{
    return record.NomeUnico() ? NominativoCompleto(record) : RiduciSpazi(record.nome + ' ' + record.cognome);
}

std::string NominativoInOrdine(const RecordNominativo& record, OrdineNomi ordine)
{
    return ordine == OrdineNomi::PrimaIlNome ? NominativoPerNome(record) : NominativoCompleto(record);
}

std::uint32_t DataOraCompatta()
{
    // Not the year of a DOS stamp: made from two digits, it leaps from 19 in 1999 to 48 in 2000.
    platform::DateTime adesso = platform::LocalTime();
    // In 2024, (24 - 80) & 0x7F is 72, which gives 2052. Years from 1980 to 2079 keep their order;
    // 2080 would start again from 1980.
    adesso.year = 1980 + ((adesso.year % 100 - 80) & 0x7F);
    const platform::FileStamp quando = platform::ToStamp(adesso);
    // The date takes the high half, so comparing two stamps as numbers compares the date first,
    // then the time.
    return std::uint32_t{quando.date} << 16 | quando.time;
}

std::string TogliCifre(std::string testo)
{
    std::erase_if(testo, Cifra);
    return testo;
}

void AllungaStringhe(std::vector<std::string>& lista, int quante)
{
    if (std::ssize(lista) < quante)
        lista.resize(quante);
}

void ImpostaElemento(std::vector<std::string>& lista, int posto, std::string_view testo)
{
    if (!testo.empty()) {
        // Place 4 in a list of two makes it four long, with place 3 left empty.
        AllungaStringhe(lista, posto);
        lista[posto - 1] = testo;
    } else if (posto <= std::ssize(lista)) {
        // The later elements move down by one. A place past the end changes nothing.
        lista.erase(lista.begin() + (posto - 1));
    }
}

void OrdinaStringhe(std::vector<std::string>& lista)
{
    std::vector<std::string> chiavi;
    std::ranges::transform(lista, std::back_inserter(chiavi), Minuscole);

    std::vector<std::string> ordinata;
    // The places count from 1. Each text is moved out, so no place may come twice.
    for (const int posto : OrdineShell(chiavi))
        ordinata.push_back(std::move(lista[posto - 1]));
    lista = std::move(ordinata);
}

} // namespace zelto::tolverna
