// The affix rules of the packaged word list, as far as they make words of their own. Elisions, which the
// checker takes as two words, and numerals, which it knows by rule, are left out.
#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zelto::tools {

enum class RuleKind {
    Nominal,
    Verbal,
    Pronominal, // an infinitive or a gerund with its attached pronouns
    Prefix,
};

struct Inflection {
    std::string word;
    RuleKind kind = RuleKind::Nominal;
};

class Affixes {
public:
    explicit Affixes(std::span<const std::string> lines);

    // The word and all that its flags make of it. The prefixes go before each of these.
    std::vector<Inflection> Inflect(std::string_view word, std::string_view flags, bool withPronouns) const;
    std::vector<std::string> Prefixes(std::string_view flags) const;

private:
    struct Rule {
        RuleKind kind;
        std::string strip;
        std::string add;
        std::string condition; // on the end of the word: characters, "." and sets in brackets
    };

    std::multimap<char, Rule> rules_;
};

} // namespace zelto::tools
