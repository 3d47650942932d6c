/*
 * Loads an address book from its data files into one Rubrica, checks it and writes it back.
 * ApriRubrica prepares the folder, finishes a pending save and converts the names before it calls
 * LeggiRubrica, which writes nothing. Changes to names and chains stay in memory until
 * SalvaRubrica or CancellaCategoria passes whole file contents to SalvaInsieme. The settings are a
 * shared global that ApriRubrica fills and NomeDi reads.
 */
#include "tolverna/book/book.h"

#include "lib/files/file_helpers.h"
#include "lib/files/lines.h"
#include "lib/files/spoken_paths.h"
#include "lib/screen/messages.h"
#include "tolverna/book/book_files.h"

namespace zelto::tolverna {
namespace {

ImpostazioniRubrica LeggiImpostazioni(const std::string& cartellaDati)
{
    enum Riga { CampiVisibili, IniziaModem = 4, Ordine, Quante };
    constexpr int primaIlNome = 2;

    std::vector<std::string> righe = LeggiRighe(cartellaDati + "RUBRICA.CFG");
    // The settings are found by line position, the last at index 5, so the list must hold at least
    // Quante lines, six, before it is indexed.
    AllungaStringhe(righe, Quante);
    return {.campiVisibili = righe[CampiVisibili],
            .iniziaModem = righe[IniziaModem],
            .ordineNomi = ValoreNumerico(righe[Ordine]) == primaIlNome ? OrdineNomi::PrimaIlNome
                                                                       : OrdineNomi::PrimaIlCognome};
}

void AvvisoRubrica(std::string_view cartellaDati, std::string_view guaio)
{
    MessaggioErrore("Attenziòne. La rubrìca "_it + PercorsoParlato("in", cartellaDati) + ", " + guaio);
}

void AvvisoIlleggibile(std::string_view cartellaDati, const RecordNominativo& record)
{
    AvvisoRubrica(cartellaDati,
                  "è danneggiàta: non è possìbile lèggere i dati di: "_it + NomeDi(record) + '.');
}

void AvvisoNonSalvata(std::string_view cartellaDati)
{
    AvvisoRubrica(cartellaDati, "non può èssere scritta sul disco."_it);
}

// A length that fits neither layout is left for LeggiRubrica to refuse.
bool AggiornaFormato(const std::string& cartellaDati)
{
    // A file that cannot be read counts as empty here and passes, because 0 is a multiple of the
    // record size; LeggiRubrica then reads it again and reports the failure.
    const std::string nomi = ContenutoDi(cartellaDati, FileRubrica::Nomi).ValueOr({});
    if (nomi.size() % RecordNominativo::dimensione == 0)
        return true;
    const auto convertiti = ConvertiNomi(nomi, DataOraCompatta());
    return !convertiti || platform::ReplaceFile(PercorsoDi(cartellaDati, FileRubrica::Nomi), *convertiti);
}

bool CreaSeManca(const std::string& percorso)
{
    return platform::Find(percorso) || ApriFileDos(percorso, OpenMode::UpdateOrCreate);
}

} // namespace

std::optional<Rubrica> ApriRubrica(const std::string& cartellaDati)
{
    impostazioni = LeggiImpostazioni(cartellaDati);

    // A saving that cannot be finished now is still the one that is read.
    std::ignore = CompletaSalvataggio(cartellaDati);
    if (!CreaPercorso(cartellaDati) || !CreaSeManca(PercorsoDi(cartellaDati, FileRubrica::Nomi)) ||
        !AggiornaFormato(cartellaDati)) {
        AvvisoNonSalvata(cartellaDati);
        return std::nullopt;
    }

    auto rubrica = LeggiRubrica(cartellaDati);
    if (rubrica) {
        // Neither file is needed for reading, so a protected disk can still be exported.
        CreaSeManca(PercorsoDi(cartellaDati, FileRubrica::Catene));
        AggiornaIndiceCategorie(cartellaDati);
    }
    return rubrica;
}

std::optional<Rubrica> LeggiRubrica(const std::string& cartellaDati)
{
    auto nomi = ContenutoDi(cartellaDati, FileRubrica::Nomi);
    const auto catene = ContenutoDi(cartellaDati, FileRubrica::Catene);
    auto categorie = ApriCategorie(cartellaDati);
    if (!nomi || !catene || !categorie) {
        AvvisoRubrica(cartellaDati, "non può èssere letta dal disco."_it);
        return std::nullopt;
    }
    if (nomi->size() % RecordNominativo::dimensione != 0) {
        AvvisoRubrica(cartellaDati,
                      "è danneggiàta: la lunghézza del ≡file dei nominatìvi non è corrètta."_it);
        return std::nullopt;
    }
    return Rubrica{cartellaDati, Nomi(std::move(*nomi)), Catene(*catene), std::move(*categorie)};
}

bool RiapriRubrica(Rubrica& rubrica)
{
    // The book is read into a separate value, so a failed reading leaves the caller's copy as it
    // was, unsaved changes included.
    auto letta = LeggiRubrica(rubrica.cartellaDati);
    if (letta)
        rubrica = std::move(*letta);
    return letta.has_value();
}

bool SalvaRubrica(const Rubrica& rubrica)
{
    const std::string& cartella = rubrica.cartellaDati;
    // The categories are left unset, which makes SalvaInsieme skip their file: a change made only
    // to rubrica.categorie is not saved here.
    const NuoviFile nuovi{.catene = rubrica.catene.Contenuto(), .nomi = rubrica.nomi.Contenuto()};
    const bool invariata = ContenutoDi(cartella, FileRubrica::Nomi).ValueOr({}) == nuovi.nomi &&
                           ContenutoDi(cartella, FileRubrica::Catene).ValueOr({}) == nuovi.catene;
    if (invariata || SalvaInsieme(cartella, nuovi))
        return true;
    AvvisoNonSalvata(cartella);
    return false;
}

std::optional<Nominativo> LeggiNominativo(const Rubrica& rubrica, int numero)
{
    RecordNominativo record = rubrica.nomi.Leggi(numero);
    auto telefoni = rubrica.catene.LeggiCatena(record.catenaTelefoni);
    auto indirizzi = rubrica.catene.LeggiCatena(record.catenaIndirizzi);
    auto note = rubrica.catene.LeggiNote(record.catenaNote);
    if (telefoni && indirizzi && note)
        return Nominativo{std::move(record), std::move(*telefoni), std::move(*indirizzi), std::move(*note)};

    AvvisoIlleggibile(rubrica.cartellaDati, record);
    return std::nullopt;
}

bool RubricaIntegra(const Rubrica& rubrica)
{
    std::vector<bool> inUso;
    for (int numero = 1; numero <= rubrica.nomi.Numero(); ++numero) {
        const auto nominativo = LeggiNominativo(rubrica, numero);
        if (!nominativo)
            return false;
        const RecordNominativo& record = nominativo->record;
        for (const int primo : {record.catenaTelefoni, record.catenaIndirizzi, record.catenaNote}) {
            // The value is present, since LeggiNominativo has just walked the same three chains.
            // If one entry uses records 3 and 5 and a later one starts a chain at 5, inUso[5] is
            // already set and the later entry is named in the warning.
            const std::vector<int> usati = rubrica.catene.Percorri(primo).value();
            for (const int usato : usati) {
                if (usato >= std::ssize(inUso))
                    inUso.resize(usato + 1);
                if (inUso[usato]) {
                    AvvisoIlleggibile(rubrica.cartellaDati, record);
                    return false;
                }
                inUso[usato] = true;
            }
        }
    }
    return true;
}

std::string NomeDi(const RecordNominativo& record)
{
    return NominativoInOrdine(record, impostazioni.ordineNomi);
}

bool CancellaCategoria(Rubrica& rubrica, int numero)
{
    // The work is done on a copy, which replaces the caller's book only after the save has
    // succeeded. The number must be that of an existing line and from 1 to 32, as neither the
    // erase nor the shift checks it.
    Rubrica nuova = rubrica;
    nuova.categorie.righe.erase(nuova.categorie.righe.begin() + (numero - 1));

    const std::uint32_t precedenti = (1U << (numero - 1)) - 1;
    for (int i = 1; i <= nuova.nomi.Numero(); ++i) {
        RecordNominativo record = nuova.nomi.Leggi(i);
        // Flags below the deleted one stay, those above move down one place, and its own is
        // dropped. Deleting category 3 from an entry in 1, 3 and 4: the mask 1101 keeps 01, its
        // shifted form 0110 keeps 0100, and the result is 101, categories 1 and 3.
        record.categorie = (record.categorie & precedenti) | (record.categorie >> 1 & ~precedenti);
        nuova.nomi.Scrivi(i, record);
    }

    // The chains are not written, so the chain numbers in the names must match the file on the
    // disk: pending chain changes need SalvaRubrica first.
    if (!SalvaInsieme(nuova.cartellaDati,
                      {.categorie = nuova.categorie.Contenuto(), .nomi = nuova.nomi.Contenuto()})) {
        AvvisoNonSalvata(nuova.cartellaDati);
        return false;
    }
    AggiornaIndiceCategorie(nuova.cartellaDati);
    rubrica = std::move(nuova);
    return true;
}

} // namespace zelto::tolverna
