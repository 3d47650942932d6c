// Boiling the real words down to stems, with the checker's own lookup as the judge.
#pragma once

#include "corvant/lexicon/word_file.h"
#include "tools/dictionary/vocabulary.h"

#include <set>

namespace zelto::tools {

class Stems {
public:
    // One that does not fit a record is left out. The lookup sees it after the next of the steps below.
    void Add(const corvant::RecordParola& record);

    // A stem gets a paradigm when the witness forms of that paradigm are all real words.
    void InferVerbs(const Vocabulary& vocabulary);
    void InferOthers(const Vocabulary& vocabulary);

    // Stores whole what is still rejected. Gives the words that fit a record and are rejected even then.
    std::vector<std::string> StoreRest(const Vocabulary& vocabulary);

    // Stores whole, with its own class, a word that ends in a stressed vowel and is no word without it. The
    // search for a suggestion edits first where a word parts from its neighbours in the dictionary: with
    // "città" beside it, "citta" gets its accent before "ditta" is met.
    void StoreAccented(const Vocabulary& vocabulary);

    bool Accepts(std::string_view word) const;
    const corvant::FileParole& File() const { return file_; }

private:
    struct Pattern;

    void Infer(const Vocabulary& vocabulary, std::initializer_list<Pattern> patterns);
    bool Fits(const Vocabulary& vocabulary, const std::string& stem, const Pattern& pattern) const;
    void Rebuild();

    std::set<std::pair<std::string, corvant::Paradigma>> records_;
    corvant::FileParole file_;
};

} // namespace zelto::tools
