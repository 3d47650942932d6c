/*
 * Checks how one unit of text is turned into speech. The tests hand a string and a style to
 * LeggiUnita through Read and then compare what Heard returns, where "|" parts one piece of speech
 * from the next. Some look as well at the returned UnitaLetta, or at the tone and interruption
 * state that the reading leaves behind. Keys scripted on the machine arrive before or during a
 * reading, so the script has to be set first.
 */
#include "lib/input/command_loop.h"
#include "lib/speech/unit_reader.h"
#include "lib/speech/voice.h"
#include "tests/lib/input/listener.h"

namespace zelto::test {
namespace {

using namespace opzioneLettura;
using testing::ElementsAre;
using testing::StartsWith;

class UnitReader : public Listener {
protected:
    void SetUp() override { Start({.effects = 1}, {.nucleo = {.AttributiZavaro = AttributiZavaro}}); }

    // Positions count from 1 and the upper limit is included, so {1, Lunghezza(text)} spans the
    // whole text.
    static UnitaLetta Read(std::string_view text, const StileLettura& style, Unita unit = Unita::Riga)
    {
        return LeggiUnita({.testo = text, .limiti = {1, Lunghezza(text)}, .posizione = 1, .unita = unit},
                          style);
    }
};

TEST_F(UnitReader, SaysAsMuchAsTheStyleAsks)
{
    struct Case {
        std::string_view text;
        StileLettura style;
        std::string heard;
    };
    // Three equal signs are counted ("per 3 volte"), while two dots are named one by one. With
    // traTonde as the entry attribute "due)tre" begins inside a bracket, so only "tre" is heard.
    // Skipping all of "(due)" gives "Riga vuota", but the unclosed "(due" gives silence.
    const std::vector<Case> cases = {
        {"Ehi, tu!", {}, "Ehi, tu!"},
        {"Ehi, tu!!!",
         {.dettaglio = Dettaglio::Punteggiatura},
         "Ehi|Vìrgola| tu|Punto esclamativo, per 3 volte,"},
        {"a..,b", {.dettaglio = Dettaglio::Punteggiatura}, "a|Punto, Punto|Vìrgola|b"},
        {"≡a b"_it, {.dettaglio = Dettaglio::OgniCarattere}, "a,|Spazio|b,"},
        {"àb1"_it, {.dettaglio = Dettaglio::Alfabeto}, "a, Ancóna.|b, Bológna.|1,"},
        {"uno(due)tre[e]", {.opzioni = saltaTonde}, "uno|tre[e]"},
        {"uno(due)tre[e]", {.opzioni = saltaQuadre}, "uno(due)tre"},
        {"due)tre", {.opzioni = saltaTonde, .attributi = attributo::traTonde}, "tre"},
        {"(due)", {.opzioni = saltaTonde}, "Riga vuota"},
        {"(due", {.opzioni = saltaTonde}, ""},
        {"\f", {.opzioni = documento}, "Cambio pagina"},
    };
    for (const Case& each : cases) {
        Read(each.text, each.style);
        EXPECT_EQ(Heard(), each.heard);
    }
}

TEST_F(UnitReader, ScrollLockNamesTheSignsUnlessItIsIgnored)
{
    machine.Script("key ScrollLock x");
    LeggiComando();
    // Empties what has been heard so far, so that the final comparison covers the two readings
    // alone.
    Heard();
    Read("a,b", {});
    IgnoraBloccoScorrimento(true);
    Read("c,d", {});
    EXPECT_EQ(Heard(), "a|Vìrgola|b|c,d");
}

TEST_F(UnitReader, AControlByteSoundsAndSwitchesTheEmphasis)
{
    // The control byte itself is not spoken: it parts the speech in two, sounds one tone and
    // leaves the emphasis switched on after the reading ends.
    const UnitaLetta read = Read("uno␂due"_it, {.opzioni = enfasi});
    EXPECT_EQ(Heard(), "uno|due");
    EXPECT_THAT(last.Lines("tone"), ElementsAre(StartsWith("100 ")));
    EXPECT_EQ(read.attributi, attributo::grassetto);
    EXPECT_EQ(TonoAttuale(), Tono::Enfasi);
}

TEST_F(UnitReader, ANoteMarkMayStopTheReading)
{
    // The mark is the fourth character, and the returned position rests on it, not behind it.
    EXPECT_EQ(Read("uno␋due"_it, {.opzioni = fermaAlleNote}).posizione, 4);
    EXPECT_EQ(statoInterruzione.esito, Interrotto::DaNota);
    Read("␋"_it, {.opzioni = documento}, Unita::Carattere);
    EXPECT_EQ(Heard(), "uno|Nota.");
}

TEST_F(UnitReader, ThePositionIsTheTextsOwnEvenWhenAnItemWasExpanded)
{
    const std::string_view text = "il ≡31/12/1999 e poi"_it;
    // The date fills positions 4 to 14, so reading must go on at 15, however long the spoken form
    // with the month's name is.
    EXPECT_EQ(LeggiUnita({.testo = text, .limiti = {4, 14}, .posizione = 4}).posizione, 15);
    EXPECT_THAT(Heard(), testing::HasSubstr("icèmbre"));
}

TEST_F(UnitReader, AKeyStopsTheSpellingAndIsKept)
{
    // The key falls while the second letter is being said: "c" is never spoken, and q must still
    // be waiting for LeggiComando.
    machine.Script("during Bológna\nkey q");
    Read("abc", {.dettaglio = Dettaglio::Alfabeto});
    EXPECT_EQ(LeggiComando(), TastoCarattere('q'));
    EXPECT_EQ(Heard(), "a, Ancóna.|b, Bológna.");
}

} // namespace
} // namespace zelto::test
