/*
 * Checks LimitiUnita, which finds the word, line, sentence or other unit at, after or before a
 * position. Positions count from 1 and both limits are included, so an empty unit has its end one
 * below its start. The first test goes through a table and compares the text between the limits;
 * the second looks at empty lines more closely.
 */
#include "lib/text/strings.h"
#include "lib/text/units.h"

#include <gtest/gtest.h>

namespace zelto {
namespace {

using enum Direzione;

TEST(Units, AreFoundAroundAPosition)
{
    struct Case {
        std::string_view text;
        int position;
        Unita unit;
        Direzione direction;
        std::string_view found;
        Margini margins = Margini::Nessuno;
    };
    // A word still counts as current on the blank right after it (position 4 in "uno  due"), but
    // not on the second one. Avanti starts at the position itself, so 7 gives "ue", and Indietro
    // stops just before it, so 8 gives "du". Margins add the blanks on one side or on both.
    const std::vector<Case> cases = {
        {"uno  due", 4, Unita::Parola, Ferma, "uno"},
        {"uno  due", 5, Unita::Parola, Ferma, ""},
        {"uno  due", 4, Unita::Parola, Avanti, "due"},
        {"uno  due", 7, Unita::Parola, Avanti, "ue"},
        {"uno  due", 8, Unita::Parola, Indietro, "du"},
        {"uno  ", 6, Unita::Parola, Indietro, "uno"},
        {"   ", 4, Unita::Parola, Indietro, ""},
        {"C:\\DOC\\A", 5, Unita::Parola, Ferma, "DOC"},
        {"a  bc  d", 4, Unita::Parola, Ferma, "  bc", Margini::Prima},
        {"a  bc  d", 4, Unita::Parola, Ferma, "  bc  ", Margini::Entrambi},
        {"ab\r\ncd\fef", 4, Unita::Riga, Ferma, "ab"},
        {"ab\r\ncd\fef", 0, Unita::Riga, Ferma, "ab"},
        {"ab\r\ncd\fef", 5, Unita::Riga, Avanti, "cd"},
        {"ab\r\ncd\fef", 7, Unita::Riga, Indietro, "\f"},
        {"ab\r\n", 4, Unita::Carattere, Ferma, "\r"},
        {"Uno. Due, tre. Fine", 7, Unita::Periodo, Avanti, "ue, tre."},
        {"Uno. Due, tre. Fine", 12, Unita::Frase, Indietro, " t"},
        {"a\3bc\3d", 5, Unita::Collegamento, Ferma, "bc"},
        {"abc", 2, Unita::FinoAllaFine, Ferma, "bc"},
        {"abc", 2, Unita::Tutto, Ferma, "abc"},
        {"abc", 2, Unita::Nessuna, Ferma, ""},
        {"", 1, Unita::Tutto, Ferma, ""},
    };
    for (const Case& each : cases) {
        const Limiti bounds =
            LimitiUnita(each.text, each.position, each.unit, each.direction, each.margins).limiti;
        EXPECT_EQ(Tratto(each.text, bounds.inizio, bounds.fine), each.found)
            << each.text << " at " << each.position;
    }
}

TEST(Units, AnEmptyLineEndsBeforeItBegins)
{
    // Position 5 is the line feed of the second line, which begins at 4 and has no characters,
    // hence the limits {4, 3}. The line at 6 holds two blanks and counts as empty as well.
    const UnitaTrovata line = LimitiUnita("a\r\n\r\n  \r\n", 5, Unita::Riga);
    EXPECT_EQ(line.limiti, (Limiti{4, 3}));
    EXPECT_EQ(line.posizione, 4);
    EXPECT_FALSE(line.UnitaNonVuota());
    EXPECT_FALSE(LimitiUnita("a\r\n\r\n  \r\n", 6, Unita::Riga).UnitaNonVuota());
    EXPECT_TRUE(LimitiUnita("a\r\n\r\n  \r\n", 2, Unita::Riga).UnitaNonVuota());
}

} // namespace
} // namespace zelto
