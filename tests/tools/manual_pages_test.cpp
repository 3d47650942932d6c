/*
 * Feeds single lines of manual page source to ManualPageText and compares the words that are left
 * with the words a reader would see.
 */
#include "tools/dictionary/manual_pages.h"

#include <sstream>

#include <gtest/gtest.h>

namespace zelto::tools {
namespace {

// Joins the words with single blanks, so that gaps left where markup was removed do not matter and
// only the words and their order count.
std::string Words(const std::string& text)
{
    std::istringstream stream(text);
    std::string words;
    for (std::string word; stream >> word;)
        words += (words.empty() ? "" : " ") + word;
    return words;
}

TEST(ManualPages, ShowTheWordsOfEachLineAndNoneOfTheMarkup)
{
    // Requests without readable text must give nothing. In the GNU line both \*(C+ and \(bu vanish
    // whole, which leaves two "e" side by side.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"(.\" DO NOT MODIFY THIS FILE!)", ""},
        {R"(.TH ABC2LY 1 "febbraio 2023" "Comandi utente")", ""},
        {R"(.de Sp \" a definition)", ""},
        {".TP", ""},
        {R"(.SH "VEDERE ANCHE")", "VEDERE ANCHE"},
        {".B grassetto", "grassetto"},
        {R"(.BR bash (1))", "bash (1)"},
        {R"(La documentazione per \fBabc2ly\fP è mantenuta \fI\,FILE\/\fR)",
         "La documentazione per abc2ly è mantenuta FILE"},
        {R"(l\[aq]utente e l\(aqaltro)", "l'utente e l'altro"},
        {R"(bug\-lilypond e \f(CWcodice\fP)", "bug-lilypond e codice"},
        {R"(il testo \" e il commento)", "il testo"},
        {R"(\s-1GNU\s0 e \*(C+ e \(bu punto)", "GNU e e punto"},
        {R"(\h'-1m'anche\&.)", "anche."},
    };
    for (const auto& [line, shown] : cases)
        EXPECT_EQ(Words(ManualPageText(line)), shown) << line;
}

} // namespace
} // namespace zelto::tools
