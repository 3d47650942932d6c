/*
 * Reads the dictionary straight from its bytes, as records of one width that are numbered from 1
 * and found by arithmetic. CercaParola looks up a whole stem by halving, while Restringi and
 * RadiciIntere serve a walk along a word, each step starting from the range that the last one
 * left. Ranges leave out their end. The searches rely on records sorted by stem and then by
 * paradigm, an order that is not checked here.
 */
#include "corvant/lexicon/word_file.h"

#include "lib/text/strings.h"

namespace zelto::corvant {
namespace {

constexpr int larghezzaClasse = 2;

std::size_t Scostamento(int record)
{
    return static_cast<std::size_t>(record - 1) * RecordParola::dimensione;
}

// The first record that does not come before what is looked for.
int PrimoNonPrecedente(Intervallo tra, auto precede)
{
    // "precede" must hold for a first run of the range and for nothing after it. If it holds
    // throughout, the result is the range's end.
    while (!tra.Vuoto()) {
        const int medio = tra.primo + (tra.fine - tra.primo) / 2;
        if (precede(medio))
            tra.primo = medio + 1;
        else
            tra.fine = medio;
    }
    return tra.primo;
}

} // namespace

std::string RecordParola::Codifica() const
{
    // Without a paradigm the field stays blank, and ParadigmaDi reads it as 0.
    const std::string classe = paradigma ? std::to_string(static_cast<int>(*paradigma)) : "";
    return Adatta(radice, larghezzaRadice) + Adatta(classe, larghezzaClasse) + aCapo;
}

FileParole::FileParole(std::string contenuto)
{
    // Held behind a pointer, the bytes stay put when the object is copied or moved, which a short
    // string member would not ensure. The view is taken before the pointer is given away, since
    // that leaves it null.
    auto proprio = std::make_shared<const std::string>(std::move(contenuto));
    contenuto_ = *proprio;
    custode_ = std::move(proprio);
}

Intervallo FileParole::Tutti() const
{
    // An incomplete last record is not counted; empty contents give {1, 1}.
    return {1, Lunghezza(contenuto_) / RecordParola::dimensione + 1};
}

std::string_view FileParole::Radice(int record) const
{
    return {&contenuto_[Scostamento(record)], RecordParola::larghezzaRadice};
}

Paradigma FileParole::ParadigmaDi(int record) const
{
    const std::string_view classe(&contenuto_[Scostamento(record) + RecordParola::larghezzaRadice],
                                  larghezzaClasse);
    int codice = 0;
    for (const char carattere : classe) {
        if (Cifra(carattere))
            codice = codice * 10 + (carattere - '0');
    }
    return static_cast<Paradigma>(codice);
}

PostoParola FileParole::CercaParola(std::string_view parola, std::optional<Paradigma> paradigma) const
{
    const std::string chiave = Adatta(parola, RecordParola::larghezzaRadice);
    // Passes over equal stems too, up to the given paradigm if there is one, so the record just
    // before is the only candidate, and a missing one belongs here.
    const int dopo = PrimoNonPrecedente(Tutti(), [&](int record) {
        const int ordine = Radice(record).compare(chiave);
        return ordine < 0 || (ordine == 0 && (!paradigma || ParadigmaDi(record) <= *paradigma));
    });
    const int ultimo = dopo - 1;
    if (ultimo >= 1 && Radice(ultimo) == chiave && (!paradigma || ParadigmaDi(ultimo) == *paradigma))
        return {.trovato = ultimo};
    return {.inserimento = dopo};
}

Intervallo FileParole::Restringi(Intervallo tra, int colonna, char carattere) const
{
    // The column is in order only if the records agree in all columns before it, so a range must
    // be narrowed from column 0 on.
    const auto scarto = [&](int record) { return Codice(Radice(record)[colonna]) - Codice(carattere); };
    tra.primo = PrimoNonPrecedente(tra, [&](int record) { return scarto(record) < 0; });
    tra.fine = PrimoNonPrecedente(tra, [&](int record) { return scarto(record) == 0; });
    return tra;
}

Intervallo FileParole::RadiciIntere(Intervallo tra, int lunghezza) const
{
    // The padding sorts them first.
    int fine = tra.primo;
    // A blank at the last position means that the stem ended earlier and only its padding matched
    // a blank in the word.
    while (fine < tra.fine && Radice(fine)[lunghezza - 1] != ' ' &&
           Radice(fine).find_first_not_of(' ', lunghezza) == std::string_view::npos)
        ++fine;
    return {tra.primo, fine};
}

// Builds the contents anew, so record numbers and ranges found earlier may no longer fit, and
// views of the old bytes last only while another copy keeps them.
void FileParole::Inserisci(const RecordParola& record)
{
    const std::size_t posto = Scostamento(CercaParola(record.radice).Record());
    *this = FileParole(contenuto_.substr(0, posto) + record.Codifica() + contenuto_.substr(posto));
}

} // namespace zelto::corvant
