// The real words, spelt as the checker looks them up.
#pragma once

#include "corvant/lexicon/classes.h"
#include "tools/dictionary/affixes.h"

#include <set>
#include <unordered_map>

namespace zelto::tools {

class Vocabulary {
public:
    // For each word, the paradigm that it gets if it has to be stored whole.
    using Words = std::unordered_map<std::string, corvant::Paradigma>;

    // From now on it is not added.
    void Ban(const std::string& word) { banned_.insert(word); }

    void Add(std::string_view word, bool verbal = false);

    // A line of the packaged list: a word, then perhaps "/" and its flags.
    void AddEntry(std::string_view entry, const Affixes& affixes, bool withPronouns = false);

    // Proper nouns do not count.
    bool HasCommon(const std::string& word) const;

    const Words& All() const { return words_; }

private:
    Words words_;
    std::set<std::string> banned_;
};

} // namespace zelto::tools
