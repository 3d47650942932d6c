/*
 * Reads the suffix and prefix rules once, in the constructor, and applies them later to words by
 * their flags. A rule gets its kind from its flag and, for some flags, from what it adds; one
 * without a kind is dropped at once, so Inflect and Prefixes never meet it. Inflect makes the
 * suffixed forms and Prefixes gives the beginnings, which the caller has to combine.
 */
#include "tools/dictionary/affixes.h"

#include "lib/text/strings.h"

namespace zelto::tools {
namespace {

// What each flag of the list is for.
constexpr std::string_view nominalFlags = "OQRSYWNnopuyg";
constexpr std::string_view verbalFlags = "ABCPVZÀftzbc"_it;
constexpr std::string_view pronominalFlags = "DI";
constexpr std::string_view participleFlags = "EGHam"; // gender, number and degree, and a host of pronouns
constexpr std::string_view prefixFlags = "Jde";

std::optional<RuleKind> KindOf(char flag, std::string_view add)
{
    if (Contiene(nominalFlags, flag))
        return RuleKind::Nominal;
    if (Contiene(verbalFlags, flag))
        return RuleKind::Verbal;
    if (Contiene(pronominalFlags, flag))
        return RuleKind::Pronominal;
    // The field comes here as it stands in the list, so "0", for nothing added, also passes as one
    // character.
    if (Contiene(participleFlags, flag) && (add.size() == 1 || add.starts_with("issim")))
        return RuleKind::Nominal;
    // Of the pronouns only "si", as in "laureatosi" and "trovatasi": the others are rare on a participle, and
    // each would bring a word for every verb.
    if (Contiene(participleFlags, flag) && add.size() <= 3 && add.ends_with("si"))
        return RuleKind::Verbal;
    if (Contiene(prefixFlags, flag))
        return RuleKind::Prefix;
    return std::nullopt;
}

// Both are read from the end, one element of the condition against one character. Under
// "[^cg]are", "amare" passes, since its m is not in the set, and "cercare" fails at its second c.
bool Satisfies(std::string_view word, std::string_view condition)
{
    for (; !condition.empty(); word.remove_suffix(1)) {
        if (word.empty())
            return false;
        const std::size_t start = condition.ends_with(']') ? condition.rfind('[') : condition.size() - 1;
        const std::string_view set = condition.substr(start);
        if (set != "." && Contiene(set, word.back()) == set.starts_with("[^"))
            return false;
        condition = condition.substr(0, start);
    }
    return true;
}

std::string OrNothing(const std::string& field)
{
    return field == "0" ? "" : field;
}

} // namespace

Affixes::Affixes(std::span<const std::string> lines)
{
    for (const std::string& line : lines) {
        // SFX flag strip add condition; the line that heads a flag has one field less.
        const std::vector<std::string> fields = Dividi(RiduciSpazi(line), ' ');
        if (fields.size() < 5 || (fields[0] != "SFX" && fields[0] != "PFX"))
            continue;
        const char flag = fields[1].front();
        if (const std::optional<RuleKind> kind = KindOf(flag, fields[3]))
            rules_.emplace(flag, Rule{*kind, OrNothing(fields[2]), OrNothing(fields[3]), fields[4]});
    }
}

std::vector<Inflection> Affixes::Inflect(std::string_view word, std::string_view flags,
                                         bool withPronouns) const
{
    // The word itself is the first form, even if it has no flags.
    std::vector<Inflection> forms{{std::string(word)}};
    for (const char flag : flags) {
        for (auto [entry, end] = rules_.equal_range(flag); entry != end; ++entry) {
            const Rule& rule = entry->second;
            // Leaving the whole flag is right because KindOf settles these two kinds by the flag
            // alone.
            if (rule.kind == RuleKind::Prefix || (rule.kind == RuleKind::Pronominal && !withPronouns))
                break;
            // Each rule starts from the word as given, not from a form made before.
            if (word.ends_with(rule.strip) && Satisfies(word, rule.condition))
                forms.push_back({word.substr(0, word.size() - rule.strip.size()) + rule.add, rule.kind});
        }
    }
    return forms;
}

std::vector<std::string> Affixes::Prefixes(std::string_view flags) const
{
    // The empty prefix keeps the forms without one.
    std::vector<std::string> prefixes{""};
    for (const char flag : flags) {
        if (const auto entry = rules_.find(flag);
            entry != rules_.end() && entry->second.kind == RuleKind::Prefix)
            prefixes.push_back(entry->second.add);
    }
    return prefixes;
}

} // namespace zelto::tools
