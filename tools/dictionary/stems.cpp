/*
 * Finds stems and paradigms from which the checker's lookup accepts the words of a vocabulary.
 * Records gather in a set, and the lookup sees them only when Rebuild has turned the set into a
 * word file. The two inferring steps and StoreRest skip what that file already accepts, so verbs
 * go first, then the other stems, then whole words. StoreAccented comes last, as it takes the
 * class of each word from the finished file.
 */
#include "tools/dictionary/stems.h"

#include "corvant/lexicon/endings.h"
#include "corvant/lexicon/lookup.h"
#include "lib/text/accents.h"
#include "lib/text/strings.h"

#include <algorithm>

namespace zelto::tools {

using namespace corvant;
using enum Paradigma;

// A headword gives up the first witness to leave the stem, and the other endings are then tried on
// it: "amare" leaves "am", which fits the first pattern for Are if "amo", "amano", "amava" and
// "amerà" are words too.
struct Stems::Pattern {
    Paradigma paradigm;
    std::vector<std::string_view> witnesses; // the first is that of the headword
    std::string_view stemEnd;                // what the stem must end in
};

void Stems::Add(const RecordParola& record)
{
    // A stem that is too long is dropped without a word to the caller; StoreRest later picks up
    // the forms that this leaves rejected. A record that is already in the set changes nothing.
    if (Lunghezza(record.radice) <= RecordParola::larghezzaRadice)
        records_.emplace(record.radice, record.paradigma.value_or(Altro));
}

void Stems::InferVerbs(const Vocabulary& vocabulary)
{
    // The order decides between patterns with the same headword ending. "mangiare" fails as Are,
    // because "mangierà" is no word, and then fits CiareGiare with the stem "mang". The defective
    // patterns ask for some of the forms of Ere and Ire, so ahead of those they would catch the
    // complete verbs as well.
    Infer(vocabulary, {
                          {Are, {"are", "o", "ano", "ava", "erà"_it}},
                          {Are, {"are", "o", "ano", "ava", "herà"_it}},
                          {CiareGiare, {"iare", "io", "iano", "erà"_it}},
                          {Ere, {"ere", "o", "e", "ono", "eva", "erà"_it}},
                          {EreContratto, {"ere", "o", "e", "ono", "eva", "rà"_it}},
                          {EreDifettivo, {"ere", "e", "eva", "erà"_it}},
                          {Ire, {"ire", "o", "e", "ono", "iva", "irà"_it}},
                          {Ire, {"ire", "io", "e", "iono", "iva", "irà"_it}},
                          {IreConIsco, {"ire", "isco", "isce", "iva", "irà"_it}},
                          {IreDifettivo, {"ire", "e", "iva", "irà"_it}},
                          {Arre, {"arre", "aggo", "aeva"}},
                          {Orre, {"orre", "ongo", "oneva"}},
                          {Urre, {"urre", "uco", "uceva"}},
                          {Venire, {"enire", "engo", "iene"}},
                          {Tenere, {"enere", "engo", "iene"}},
                      });
}

void Stems::InferOthers(const Vocabulary& vocabulary)
{
    // The richer paradigms come first, so that the poorer ones are not needed for the same stems.
    Infer(vocabulary, {
                          {AggettivoInO, {"o", "a", "i", "e", "issimo"}},
                          {AggettivoInO, {"o", "a", "i", "e"}},
                          {AggettivoInO, {"o", "a", "", "e"}},
                          {AggettivoInO, {"o", "a", "i", "he"}},
                          {AggettivoInO, {"o", "a", "hi", "he"}},
                          {AggettivoInE, {"e", "i", "issimo"}},
                          {AggettivoInE, {"e", "i", "emente"}},
                          {AggettivoInE, {"e", "i", "mente"}},
                          {ComuneInA, {"a", "i", "e"}, "ist"},
                      });
    // A call of its own, because only the Rebuild at the end of the last one lets the lookup see
    // its stems. Once "bell" is stored as an adjective, "bello" and "belli" are both accepted and
    // bring no noun in "o".
    Infer(vocabulary, {
                          {PassatoRemoto, {"ero", "i", "e"}},
                          {MaschileInO, {"o", "i"}},
                          {MaschileInO, {"o", "hi"}},
                          {MaschileInO, {"o", ""}},
                          {FemminileInA, {"a", "e"}},
                          {FemminileInA, {"a", "he"}},
                          {FemminileInIa, {"ia", "e"}, "c"},
                          {FemminileInIa, {"ia", "e"}, "g"},
                          {FemminileInE, {"e", "i"}, "ion"},
                          {FemminileInE, {"e", "i"}, "tric"},
                          {MaschileInE, {"e", "i"}},
                      });
    // Last, so that an "a" and an "i" that belong to two stems found above are not taken for one
    // noun.
    Infer(vocabulary, {{MaschileInA, {"a", "i"}}, {MaschileInA, {"a", "hi"}}});
}

std::vector<std::string> Stems::StoreRest(const Vocabulary& vocabulary)
{
    // Holds at first every word stored here, and after the Rebuild only those that the lookup
    // still refuses.
    std::vector<std::string> rejected;
    for (const auto& [word, paradigm] : vocabulary.All()) {
        if (Lunghezza(word) <= RecordParola::larghezzaRadice && !Accepts(word)) {
            Add({word, paradigm});
            rejected.push_back(word);
        }
    }
    Rebuild();
    std::erase_if(rejected, [&](const std::string& word) { return Accepts(word); });
    return rejected;
}

namespace {

// The paradigm whose stem, alone, is a word of this class.
std::optional<Paradigma> WholeWord(Classe classe)
{
    // Verbs may have many classes, but all of them are stored alike.
    if (Verbale(classe))
        return FormaVerbale;
    switch (classe) {
    case Classe::MaschileInvariabile:
        return MaschileInvariabile;
    case Classe::FemminileInvariabile:
        return FemminileInvariabile;
    case Classe::ComuneSingolare:
        return AggettivoInvariabile;
    case Classe::ProprioMaschile:
        return ProprioMaschile;
    case Classe::ProprioFemminile:
        return ProprioFemminile;
    case Classe::Altra:
        return Altro;
    default:
        return std::nullopt;
    }
}

} // namespace

void Stems::StoreAccented(const Vocabulary& vocabulary)
{
    for (const auto& [word, paradigm] : vocabulary.All()) {
        const std::optional<char> plain = SenzaAccento(word.back());
        // "città" goes on, as "citta" is no word; "però" stops here if "pero" is accepted.
        if (!plain || word.size() < 3 || Lunghezza(word) > RecordParola::larghezzaRadice ||
            Accepts(word.substr(0, word.size() - 1) + *plain))
            continue;
        // The word may already come from a stem: "amerà", known through "am", is stored again as a
        // FormaVerbale. A class without a whole-word paradigm is passed over.
        if (const std::optional<Paradigma> whole = WholeWord(AnalizzaParola(file_, word)))
            Add({word, *whole});
    }
    Rebuild();
}

bool Stems::Accepts(std::string_view word) const
{
    // Asks the file and not the set, so a record added since the last Rebuild does not count.
    return ParolaNota(file_, word);
}

// A headword takes the first pattern that fits it.
void Stems::Infer(const Vocabulary& vocabulary, std::initializer_list<Pattern> patterns)
{
    // The map has no order, but none is needed: the file stays as it is until the loop is over, so
    // no word's result depends on another's.
    for (const auto& [word, whole] : vocabulary.All()) {
        for (const Pattern& pattern : patterns) {
            const std::string_view ending = pattern.witnesses.front();
            // At least one character must remain as the stem.
            if (word.size() <= ending.size() || !word.ends_with(ending))
                continue;
            const std::string stem = word.substr(0, word.size() - ending.size());
            if (Fits(vocabulary, stem, pattern)) {
                Add({stem, pattern.paradigm});
                break;
            }
        }
    }
    Rebuild();
}

bool Stems::Fits(const Vocabulary& vocabulary, const std::string& stem, const Pattern& pattern) const
{
    // The form must be a real word, and the paradigm must be able to make it from this stem.
    // Proper nouns fail at the first witness, which is the headword itself.
    const auto witnessed = [&](std::string_view ending) {
        return vocabulary.HasCommon(stem + ending) &&
               ClasseDellaForma(stem, pattern.paradigm, ending) != Classe::Sconosciuta;
    };
    const auto covered = [&](std::string_view ending) { return Accepts(stem + ending); };
    // After a vowel and c or g the paradigm takes the plural in "i" beside that in "hi": "rigo" and "righi"
    // must not bring "rigi" along.
    const bool overreaching = std::ranges::find(pattern.witnesses, "hi") != pattern.witnesses.end() &&
                              ClasseDellaForma(stem, pattern.paradigm, "i") != Classe::Sconosciuta &&
                              !vocabulary.HasCommon(stem + "i");
    // One witness that the file does not yet accept is enough to make the stem worth storing.
    return stem.ends_with(pattern.stemEnd) && std::ranges::all_of(pattern.witnesses, witnessed) &&
           !std::ranges::all_of(pattern.witnesses, covered) && !overreaching;
}

// No stem holds a byte below the blank, so the order of the set is that of the padded records.
void Stems::Rebuild()
{
    std::string bytes;
    for (const auto& [stem, paradigm] : records_)
        bytes += RecordParola{stem, paradigm}.Codifica();
    file_ = FileParole(std::move(bytes));
}

} // namespace zelto::tools
