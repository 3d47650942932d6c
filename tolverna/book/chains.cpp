/*
 * Stores lists and notes as linked records of 25 characters, numbered from 1, and hands out and
 * reclaims those records. Record 1 is a header whose link holds the first free number; data starts
 * at 2. ScriviCatene cuts the texts into pieces for Scrivi, while LeggiCatena and LeggiNote follow
 * the links through Percorri and join them again. The new first numbers go into the entry's
 * record, so names and chains must be saved together.
 */
#include "tolverna/book/chains.h"

#include "lib/files/record.h"

#include <algorithm>

namespace zelto::tolverna {
namespace {

constexpr int larghezzaTesto = 25;
constexpr int primoDopoTestata = 2;
constexpr char continuazione = "␁"_car;

std::vector<std::string> PezziDellaLista(const std::vector<std::string>& lista)
{
    std::vector<std::string> pezzi;
    for (const std::string& elemento : lista) {
        pezzi.push_back(elemento.substr(0, larghezzaTesto));
        // Later pieces spend one place on the mark and carry 24 characters: an element of 60 is
        // cut into 25, 24 and 11.
        for (std::size_t posto = larghezzaTesto; posto < elemento.size(); posto += larghezzaTesto - 1)
            pezzi.push_back(continuazione + elemento.substr(posto, larghezzaTesto - 1));
    }
    return pezzi;
}

std::vector<std::string> PezziDelleNote(const std::string& note)
{
    std::vector<std::string> pezzi;
    for (std::size_t posto = 0; posto < note.size(); posto += larghezzaTesto)
        pezzi.push_back(note.substr(posto, larghezzaTesto));
    return pezzi;
}

} // namespace

Catene::Catene(std::string_view contenuto) : record_(contenuto.size() / RecordCatena::dimensione)
{
    LettoreRecord file(contenuto);
    for (RecordCatena& record : record_)
        record = {std::string(file.Byte(larghezzaTesto)), file.Intero<std::int32_t>()};

    primoLibero_ = record_.empty() ? 0 : record_.front().successivo;
    // The stored number is accepted only if it is free and lies from 2 to one past the end: with
    // 10 records, 2 to 11. Otherwise the search starts again from 2.
    if (primoLibero_ < primoDopoTestata || primoLibero_ > Numero() + 1 || !Libero(primoLibero_)) {
        primoLibero_ = primoDopoTestata;
        CercaLibero();
    }
}

std::string Catene::Contenuto() const
{
    ScrittoreRecord file;
    for (const RecordCatena& record : record_)
        file.Testo(record.testo, larghezzaTesto).Intero<std::int32_t>(record.successivo);
    return file.Contenuto();
}

std::optional<std::vector<std::string>> Catene::LeggiCatena(int primo) const
{
    const auto numeri = Percorri(primo);
    if (!numeri)
        return std::nullopt;

    std::vector<std::string> lista;
    for (const int numero : *numeri) {
        const std::string& testo = record_[numero - 1].testo;
        const bool continua = testo.starts_with(continuazione);
        if (!continua || lista.empty())
            lista.emplace_back();
        lista.back().append(testo, continua ? 1 : 0);
    }
    // Trimming waits until the pieces are joined, so blanks at the end of a piece that continues
    // are kept.
    std::ranges::transform(lista, lista.begin(), RifilaDestra);
    return lista;
}

std::optional<std::string> Catene::LeggiNote(int primo) const
{
    const auto numeri = Percorri(primo);
    if (!numeri)
        return std::nullopt;

    std::string note;
    for (const int numero : *numeri)
        note += record_[numero - 1].testo;
    return RifilaDestra(note);
}

void Catene::ScriviCatene(Nominativo& nominativo)
{
    // In an empty file the header must exist before number 2 is taken, because PrendiLibero adds a
    // single record.
    if (record_.empty())
        record_.emplace_back();

    RecordNominativo& record = nominativo.record;
    record.catenaTelefoni = Scrivi(record.catenaTelefoni, PezziDellaLista(nominativo.telefoni));
    record.catenaIndirizzi = Scrivi(record.catenaIndirizzi, PezziDellaLista(nominativo.indirizzi));
    record.catenaNote = Scrivi(record.catenaNote, PezziDelleNote(nominativo.noteVoce));
    record_.front().successivo = primoLibero_;
}

bool Catene::Libero(int numero) const
{
    return numero > Numero() || record_[numero - 1].successivo == RecordCatena::libero;
}

std::optional<std::vector<int>> Catene::Percorri(int primo) const
{
    std::vector<int> numeri;
    for (int numero = primo; numero > 0; numero = record_[numero - 1].successivo) {
        // A chain with more records than the file has met one of them twice. One that holds a free record,
        // and those past the end count as free, would lose it to the next chain written.
        if (numero < primoDopoTestata || Libero(numero) || std::ssize(numeri) == Numero())
            return std::nullopt;
        numeri.push_back(numero);
    }
    return numeri;
}

// Gives the first record of the new chain.
int Catene::Scrivi(int vecchia, std::span<const std::string> pezzi)
{
    // A damaged old chain counts as empty: its records are neither reused nor freed, since they
    // may belong to another entry.
    const std::vector<int> vecchi = Percorri(vecchia).value_or(std::vector<int>());
    int primo = RecordCatena::ultimo;
    int precedente = 0;
    for (std::size_t i = 0; i < pezzi.size(); ++i) {
        // Old records are used first. With an old chain of 3 and 5, and 7 as the first free, three
        // pieces go to 3, 5 and 7; a single piece stays in 3 and frees 5.
        const int numero = i < vecchi.size() ? vecchi[i] : PrendiLibero();
        record_[numero - 1] = {Adatta(pezzi[i], larghezzaTesto)};
        (i == 0 ? primo : record_[precedente - 1].successivo) = numero;
        precedente = numero;
        // This must follow the filling of the record: PrendiLibero does not move primoLibero_, so
        // the next piece would otherwise get the same record.
        CercaLibero();
    }
    for (std::size_t i = pezzi.size(); i < vecchi.size(); ++i)
        Libera(vecchi[i]);
    return primo;
}

int Catene::PrendiLibero()
{
    if (primoLibero_ > Numero())
        record_.emplace_back();
    return primoLibero_;
}

void Catene::CercaLibero()
{
    while (!Libero(primoLibero_))
        ++primoLibero_;
}

// The file never ends in the record that was just freed, nor in the free ones before it.
void Catene::Libera(int numero)
{
    if (numero > Numero())
        return;
    record_[numero - 1].successivo = RecordCatena::libero;
    if (numero == Numero()) {
        while (Numero() >= primoDopoTestata && Libero(Numero()))
            record_.pop_back();
    }
    // If 8 and 9 are free in a file of 10, freeing 10 leaves 7 records, so the first free number
    // may be 8 at most. PrendiLibero adds only one record and could not reach a higher one.
    primoLibero_ = std::min({primoLibero_, numero, Numero() + 1});
}

} // namespace zelto::tolverna
