/*
 * Tests the rules for DOS names without touching a disk: which names are short, how a long name
 * gets its alias, how wildcards match and how a path is resolved. Names are held as code page
 * text, hence the _it literals, whereas Alias takes the host's raw bytes, even malformed ones.
 * Paths are parsed against a drive and current folder passed in by the caller.
 */
#include "platform/code_page.h"
#include "platform/host/names.h"
#include "platform/host/path.h"

#include <set>

#include <gmock/gmock.h>

namespace zelto::platform::host {
namespace {

using testing::MatchesRegex;

TEST(Names, OnlyEightDotThreeNamesAreShort)
{
    // COM10 is allowed because the reserved ports end at COM9. NUL.TXT is refused below, since an
    // extension doesn't free a device name.
    for (const std::string_view name : {"A"_it, "LETTERA1.TXT"_it, "PERCHÉ.$$$"_it, "COM10"_it, "CONTO.A"_it})
        EXPECT_TRUE(IsShortName(name)) << ToUtf8(name);
    for (const std::string_view name :
         {""_it, "LETTERA12"_it, "A.TEXT"_it, "A.B.C"_it, "A."_it, ".A"_it, "A B"_it, "A;B"_it, "A*"_it,
          "A≡"_it, "A␁"_it, "NUL.TXT"_it, "LPT1"_it})
        EXPECT_FALSE(IsShortName(name)) << ToUtf8(name);
}

TEST(Names, AnAliasIsAShortNameWhateverItStandsFor)
{
    for (const char* name :
         {"Lettera a Luca.text", ".profile", "...", "日本語", "\xFF\xFE.\xC3", "con", "a\nb", "è"}) {
        EXPECT_TRUE(LooksLikeAlias(Alias(name))) << name;
        EXPECT_EQ(Alias(name), UpperCase(Alias(name))) << name;
    }
    // An alias is up to three letters, a tilde, four characters drawn from the name, and up to
    // three letters of extension. A leading dot starts no extension, and blanks and inner dots are
    // dropped, so "a b.tar" gives ABT.
    EXPECT_THAT(Alias(".profile"), MatchesRegex("PRO~...."));
    EXPECT_THAT(Alias("a b.tar.gz"), MatchesRegex("ABT~....\\.GZ"));
}

TEST(Names, AliasesStayWhatStoredListsHold)
{
    // Stored lists refer to documents by alias, so a change in this result would leave them
    // pointing at nothing.
    EXPECT_EQ(Alias("Lettera a Luca.text"), "LET~IKKB.TEX");
}

TEST(Names, ANumberedSeriesSharesNoAlias)
{
    std::set<std::string> aliases;
    // These names share SCA and TXT, so the four characters after the tilde must tell all 100,000
    // apart.
    for (int number = 100'000; number < 200'000; ++number)
        aliases.insert(Alias("scansione " + std::to_string(number) + ".txt"));
    EXPECT_EQ(aliases.size(), 100'000U);
}

TEST(Names, WildcardsFollowDos)
{
    const struct {
        const char* pattern;
        const char* name;
        bool matches;
    } cases[] = {{"*.*", "SENZA", true},       {"*", "SENZA", true},
                 {"*", "CON.TXT", false},      {"A*Z.T*", "ABC.TXT", true},
                 {"AB??.TXT", "AB.TXT", true}, {"A?.TXT", "ABC.TXT", false},
                 {"*.T", "A.TXT", false},      {"LETTERA12*.*", "LETTERA1.A", true}};
    // Both sides are spread over fixed columns, eight for the name and three for the extension. A
    // star fills the rest of its field, so the Z in "A*Z" is ignored, and a question mark also
    // matches an empty column. In "LETTERA12*" the ninth character falls outside the field.
    for (const auto& [pattern, name, matches] : cases)
        EXPECT_EQ(Matches(InColumns(name), InColumns(pattern)), matches) << pattern << ' ' << name;
}

TEST(Paths, AreParsedAgainstTheCurrentFolder)
{
    // From TESTI one ".." reaches the root and a second is refused, not ignored. Trailing dots and
    // blanks are trimmed from names.
    const std::pair<std::string_view, std::string_view> cases[] = {{"a.txt", R"(C:\TESTI\A.TXT)"},
                                                                   {"c:", R"(C:\TESTI)"},
                                                                   {R"(\)", R"(C:\)"},
                                                                   {R"(C:..\X\.\Y\)", R"(C:\X\Y)"},
                                                                   {"/x//nome.  ", R"(C:\X\NOME)"},
                                                                   {"", "refused"},
                                                                   {R"(..\..)", "refused"},
                                                                   {"../../etc", "refused"},
                                                                   {R"(.. \.. \A)", "refused"},
                                                                   {"...", "refused"},
                                                                   {R"(*\A)", "refused"},
                                                                   {"C<A.ZIP>", "refused"},
                                                                   {"A␀B"_it, "refused"},
                                                                   {"C:A:B", "refused"}};
    for (const auto& [text, full] : cases) {
        const auto path = ParsePath(text, 'C', "TESTI");
        EXPECT_EQ(path ? path->Text() : "refused", full) << text;
    }
}

} // namespace
} // namespace zelto::platform::host
