// The dictionary and a table of corrections, as a word is looked up in them, guessed at and added.
#include "corvant/lexicon/lookup.h"
#include "corvant/spelling/suggestions.h"
#include "lib/text/strings.h"
#include "tests/fuzz/scratch.h"

#include <algorithm>

namespace zelto::fuzz {
namespace {

using namespace corvant;

void Attempt(Input input)
{
    static const std::string keyboardTable = FreshMachine().Read("C:\\ZELTO\\CORRTAST.DAT");
    const TipoTabella kind = input.Choice(TipoTabella::Tastiera, TipoTabella::Braille);
    const int damagedRecord = input.Number(0, 255);
    const std::string word = input.Part().substr(0, 40);
    FileParole dictionary(input.Part());

    // A whole table is too long for the fuzzer to find its way in, so the input overwrites a part of one.
    const std::string damage = input.Rest();
    std::string table = keyboardTable;
    table.replace(std::min<std::size_t>(damagedRecord * RecordAlternative::dimensione, table.size()),
                  damage.size(), damage);

    AnalizzaParola(dictionary, word);
    Concorda(dictionary, ProponiDaPosizione(dictionary, {kind, table}, word), word, "la");
    // The dictionary's bytes stand in for a damaged list of frequencies too.
    const FrequenzeParole frequencies{std::string(dictionary.Contenuto())};
    const TabellaCorrezioni tableOfKind{kind, table};
    ScegliProposta({dictionary, tableOfKind, frequencies}, word, true);
    PrefissoComune(dictionary, word);
    DividiParole(dictionary, word);
    dictionary.Inserisci({.radice = word});
}

Seeds Examples()
{
    using enum Paradigma;
    std::string stems;
    for (const RecordParola& record : {RecordParola{"cant", Are},
                                       {"cas", FemminileInA},
                                       {"la", PrimaParticella},
                                       {"ricc", AggettivoInO},
                                       {"ved", EreContratto}})
        stems += record.Codifica();
    return {Seed({0, 65}, {"casq", stems, "a sq tutto ␁"_it}),
            Seed({1, 230}, {"cantarmelocasa", stems, "rnm"})};
}

const Target target(Attempt, Examples);

} // namespace
} // namespace zelto::fuzz
