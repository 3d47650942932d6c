/*
 * Checks what text, frames and message boxes leave on the 80 by 25 screen, and how boxes wait for
 * keys, the mouse or a time limit. The fixture starts the program on a simulated machine, and the
 * tests read the screen back row by row. Several of them rely on a box or a LivelloSchermo
 * restoring the cells it covered when it ends.
 */
#include "lib/frame/settings.h"
#include "lib/frame/start_up.h"
#include "lib/menu/key_box.h"
#include "lib/screen/messages.h"
#include "tests/support/machine.h"

#include <gmock/gmock.h>

namespace zelto::test {
namespace {

using platform::Cell;
using testing::ElementsAre;
using testing::EndsWith;
using testing::SizeIs;

class Boxes : public testing::Test {
protected:
    void SetUp() override
    {
        machine.Attach();
        AvviaProgramma("PROVA");
    }

    static std::vector<Cell> Screen() { return {platform::Page().begin(), platform::Page().end()}; }

    // Joins the 80 cells of a row, cuts trailing blanks and converts to UTF-8, so blanks at the
    // left still count in the comparisons.
    static std::string Row(int row)
    {
        std::string text;
        for (const Cell& cell : Celle({row, 1}, 80))
            text += cell.character;
        return platform::ToUtf8(RifilaDestra(text));
    }

    Machine machine;
};

TEST_F(Boxes, TextIsShownWithoutWhatOnlyTheVoiceNeeds)
{
    // Accents inside a word guide the voice and are dropped, while the final one of "può" is
    // spelling and stays. The line break goes back to column 1, not to column 2 where the text
    // began.
    ScriviTesto("Attenziòne: ≡12 può, a vóce\r\nè"_it, {3, 2}, Colore::Normale);
    ScriviTesto("oltre il limite", {22, 1}, Colore::Normale);
    EXPECT_EQ(Row(3), " Attenzione: 12 può, a voce");
    EXPECT_EQ(Row(4), "è");
    EXPECT_EQ(Row(22), "");

    // A negative count moves the rows down: row 4 goes to 6. The positive 3 then brings it up to
    // row 3.
    ScorriFinestra({3, 1}, {6, 80}, -2);
    EXPECT_EQ(Row(4) + '|' + Row(6), "|è");
    ScorriFinestra({3, 1}, {6, 80}, 3);
    EXPECT_EQ(Row(3) + '|' + Row(6), "è|");
}

TEST_F(Boxes, WrapAtBlanksAndKeepEveryLetter)
{
    // 50 + 1 + 22 makes 73 characters, which still fit in one line. One more forces a break at the
    // blank, which is dropped.
    const std::string words = std::string(50, 'a') + ' ' + std::string(22, 'b');
    EXPECT_THAT(DividiRighe(words, {}).righe, SizeIs(1));
    EXPECT_THAT(DividiRighe(words + "b\rc", {}).righe, ElementsAre(SizeIs(50), SizeIs(23), "c"));
    // Without blanks the word is cut, but 38 + 38 + 64 accounts for its 140 letters.
    EXPECT_THAT(DividiRighe(std::string(140, 'a'), {}).righe,
                ElementsAre(SizeIs(38), SizeIs(38), SizeIs(64)));
    // Five lines and two borders take seven rows; centred in 25 they start at row 10.
    EXPECT_EQ(DividiRighe("a\rb\rc\rd\re", {}).cornice.riga, 10);

    // Whatever column is asked for, the frame must end within column 80.
    for (int colonna = 0; colonna <= 80; ++colonna) {
        const Rettangolo cornice = DividiRighe(std::string(100, 'a'), {.colonna = colonna}).cornice;
        EXPECT_LE(cornice.colonna + cornice.larghezza - 1, 80) << colonna;
    }
}

TEST_F(Boxes, ClosingOneBringsBackTheOneUnderIt)
{
    // The empty second entry takes no row, so four keys fill rows 19 to 22.
    const std::vector<FunzioneLocale> keys = {{CodiceTasto::F5, "cinque"},
                                              {},
                                              {TastoCtrl('B'), "blocco"},
                                              {CodiceTasto::CtrlEsc, "esci"},
                                              FunzioneLocale("Copia␄^C"_it)};
    {
        const LivelloSchermo outer;
        RiquadroTasti(keys);
        DisegnaFinestra("Fuori", {});
        const auto before = Screen();
        EXPECT_THAT(Row(19), EndsWith("│Maiuscolo F 5: Cinque│"));
        EXPECT_THAT(Row(20), EndsWith("│Control, B: Blocco   │"));
        EXPECT_THAT(Row(21), EndsWith("│Control, Esc: Esci   │"));
        EXPECT_THAT(Row(22), EndsWith("│Control, C: Copia    │"));

        // The text is longer than the 2000 cells of the screen, and the box must still put back
        // what it covered.
        FinestraParlata(std::string(3000, 'x'));
        EXPECT_TRUE(Screen() == before);
        colonnaMouse = 70;
        // Row 18 lies just above the first key, and a click there counts as Esc.
        const std::pair<int, Tasto> clicks[] = {
            {19, {CodiceTasto::F5}}, {20, TastoCtrl('B')}, {22, TastoCtrl('C')}, {18, {CodiceTasto::Esc}}};
        for (const auto& [row, key] : clicks) {
            rigaMouse = row;
            EXPECT_EQ(TastoDaMouse(keys), key) << row;
        }
    }
    // Compared after the block, because outer restores the blank screen when it is destroyed.
    EXPECT_TRUE(Screen() == std::vector<Cell>(80 * 25));
}

TEST_F(Boxes, AWaitingBoxRepeatsOnF1)
{
    // The first box repeats its text on F1 and ends with Tab. The second returns the same F1 to
    // the caller without repeating, and stays on the screen.
    machine.Script("key F1 Tab F1");
    EXPECT_EQ(FinestraParlata("Pronto", Tono::Invariato, ModoFinestra::AttendeTasto), CodiceTasto::Tab);
    EXPECT_EQ(FinestraParlata("Resto", Tono::Invariato, ModoFinestra::SopraSchermo), CodiceTasto::F1);
    EXPECT_EQ(machine.TakeTranscript().Said(), "Pronto. Pronto. Resto.");
    EXPECT_EQ(Row(13), "│ Resto │");
}

TEST_F(Boxes, WithoutAVoiceABoxStaysForItsReadingTimeOrAKey)
{
    config.voceAttiva = VoceAttiva::Spenta;
    // One second before midnight, so the deadline falls on the next day and a comparison of bare
    // clock times would go wrong.
    platform::SetLocalTime({2024, 3, 5, 23, 59, 59});
    const platform::Instant deadline = ScadenzaParlato("Leggimi con calma");
    machine.Script("wait 60");
    FinestraParlata("Leggimi con calma");
    EXPECT_NEAR((platform::Now() - deadline).count(), 0, 1);

    machine.Script("key Esc a");
    AttendiTasto(deadline + platform::Seconds(52));
    FinestraParlata("Leggimi con calma");
    // Either key closes its box early. Esc is used up by that, while the letter stays pending for
    // whoever reads next.
    EXPECT_THAT(tastiInAttesa, SizeIs(0));
    FinestraParlata("Leggimi con calma");
    EXPECT_THAT(tastiInAttesa, SizeIs(1));
}

TEST_F(Boxes, DirectOutputScrollsUnderTheStatusLine)
{
    righeSchermo = 23;
    const LivelloSchermo level;
    int column = 0;
    const auto write = [&](std::string_view text) {
        // The function returns the column for the next character, which must be handed back with
        // the following call.
        for (const char character : text)
            column = ScriviCarattereVideo(Codice(character), column);
    };
    write("uno\ndue\rtre");
    // Both \n and \r start a new line at the left and scroll, so "uno" has left the two rows under
    // the status line.
    EXPECT_EQ(Row(24) + '|' + Row(25), "due|tre");
    EXPECT_THAT(Row(23), EndsWith("───"));

    // A row of its own may be chosen, and one below the screen scrolls it; a byte FFh is only a character.
    column = ScriviCarattereVideo(spostaUscita, 24);
    write("Z\xFF");
    // The two characters overwrite the start of "due", and its "e" remains.
    EXPECT_EQ(Row(24), "Z\u00A0e");
    column = ScriviCarattereVideo(spostaUscita, 26);
    write("Q");
    EXPECT_EQ(Row(24) + '|' + Row(25), "tre|Q");

    // 2 of 3 is 66.7 per cent, rounded to 67 and padded to three places; the call also writes it
    // over the bottom row.
    EXPECT_EQ(Percentuale(2, 3), " 67");
    EXPECT_EQ(Row(25), " 67 %");
}

} // namespace
} // namespace zelto::test
