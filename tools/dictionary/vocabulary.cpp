/*
 * Gathers the real words in the checker's normal form, each with the paradigm for storing it
 * whole. Add does all the filtering, and AddEntry feeds it each form of a list entry with each
 * prefix. Bans have to come first, since they stop later additions but remove nothing.
 */
#include "tools/dictionary/vocabulary.h"

#include "corvant/lexicon/lookup.h"
#include "lib/text/accents.h"
#include "lib/text/strings.h"

#include <algorithm>

namespace zelto::tools {
namespace {

using corvant::Paradigma;

bool IsProper(Paradigma paradigm)
{
    return paradigm == Paradigma::ProprioMaschile || paradigm == Paradigma::ProprioFemminile;
}

bool IsWordCharacter(char character)
{
    return LetteraAscii(character) || character == '\'' || Codice(character) >= 0x80;
}

} // namespace

void Vocabulary::Add(std::string_view word, bool verbal)
{
    // To the checker an elided word ends with its apostrophe.
    const bool elided = Contiene(word, '\'');
    // "dell'uomo" is kept as "dell'".
    if (elided)
        word = word.substr(0, word.find('\'') + 1);

    // Single letters are in our own list.
    if (word.size() < 2 || !std::ranges::all_of(word, IsWordCharacter))
        return;

    Paradigma paradigm = verbal ? Paradigma::FormaVerbale : Paradigma::Altro;
    if (!elided && word.front() != Minuscola(word.front()))
        paradigm = word.ends_with('a') ? Paradigma::ProprioFemminile : Paradigma::ProprioMaschile;

    // Ban stores its word unchanged, so a ban works only if it is spelt in this form.
    const std::string normal = corvant::FormaNormale(SenzaAccenti(std::string(word)));
    if (banned_.contains(normal))
        return;
    Paradigma& known = words_.try_emplace(normal, paradigm).first->second;
    // A common word replaces a proper noun, and a verb form replaces both; nothing goes the other
    // way. "Rosa" followed by "rosa" ends as Altro.
    if (!IsProper(paradigm) && (verbal || IsProper(known)))
        known = paradigm;
}

void Vocabulary::AddEntry(std::string_view entry, const Affixes& affixes, bool withPronouns)
{
    const std::string_view flags = Dopo(entry, '/');
    const std::vector<std::string> prefixes = affixes.Prefixes(flags);
    for (const Inflection& form : affixes.Inflect(PrimaDi(entry, '/'), flags, withPronouns)) {
        for (const std::string& prefix : prefixes)
            Add(prefix + form.word, form.kind != RuleKind::Nominal);
    }
}

bool Vocabulary::HasCommon(const std::string& word) const
{
    // The word must already be in normal form.
    const auto found = words_.find(word);
    return found != words_.end() && !IsProper(found->second);
}

} // namespace zelto::tools
