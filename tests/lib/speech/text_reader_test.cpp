/*
 * Drives the reader with scripted keys and compares what is said, where the cursor stops and why
 * the reading ended. A single Lettore lives through a test, so one Press goes on where the last
 * one stopped until OpenDocument or an assignment replaces it. Positions count from 1; a field and
 * a document differ in which keys they take and in how they treat speech marks.
 */
#include "lib/input/command_loop.h"
#include "lib/speech/text_reader.h"
#include "tests/lib/input/listener.h"

namespace zelto::test {
namespace {

using enum EsitoLettura;

class TextReader : public Listener {
protected:
    void SetUp() override { Start({}, {.nucleo = {.AttributiZavaro = AttributiZavaro}}); }

    void OpenDocument(std::string_view text, int options = opzioneLettura::documento)
    {
        reader = {.testo = text, .opzioni = options, .unita = Unita::Nessuna};
    }

    // What the keys say, from where the last ones left the reading.
    std::string Press(const std::string& keys, EsitoLettura expected = Esc)
    {
        // Esc is added when it is the expected end; otherwise the last of the keys must end the
        // reading by itself. The first key is fetched here and carried out as the prelude, the
        // rest are read by LeggiTesto.
        machine.Script("key " + keys + (expected == Esc ? " Esc" : ""));
        reader.tasto = LeggiComando();
        EXPECT_EQ(LeggiTesto(reader, Avvio::Dialogo, Preludio::EseguiTasto), expected) << keys;
        return Heard();
    }

    Lettore reader;
};

TEST_F(TextReader, GoesByLinesAndCountsTheEmptyOnes)
{
    OpenDocument("uno\r\n\r\n  \r\n\r\ndue\r\n\r\ntre\fquattro\r\n");
    // A line of blanks counts as empty, so three in a row are told as one item. The page break is
    // an item of its own.
    EXPECT_EQ(Press("Down Down Down Down Down Down Down"),
              "uno|3 righe vuòte|due|Riga vuòta|tre|Cambio pagina|quattro");
    EXPECT_EQ(Press("Up Up Up Up Up Up"), "Cambio pagina|tre|Riga vuòta|due|3 righe vuòte|uno");
    EXPECT_EQ(Press("Up", FuoriTesto), "");
    EXPECT_EQ(reader.posizione, 0);
}

TEST_F(TextReader, UpFromTheFirstReadableLineRunsBeforeTheStart)
{
    OpenDocument("titolo\r\nuno\r\n");
    // The title and its line end take eight characters, so reading may start at 9; going up from
    // there leaves the text instead of saying the title.
    reader.primo = 9;
    EXPECT_EQ(Press("Down Up", FuoriTesto), "uno");
}

TEST_F(TextReader, GoesByWordsAndCharacters)
{
    OpenDocument("uno due\r\ntre fine\r\n");
    EXPECT_EQ(Press("Ctrl+Right Ctrl+Right Ctrl+Right"), "uno|due|tre");
    // The first step back says "tre" again, since the cursor had already passed it.
    EXPECT_EQ(Press("Ctrl+Left Ctrl+Left"), "tre|due");
    EXPECT_EQ(Press("Home Right End"), "u,|n,|e,");
    Press("Right Right");
    // From the e the cursor goes to the return and then straight to t: the line feed is passed
    // over in both directions.
    EXPECT_EQ(reader.Corrente(), 't');
    Press("Left");
    EXPECT_EQ(reader.Corrente(), '\r');
}

TEST_F(TextReader, EnterStopsAndResumesContinuousReading)
{
    OpenDocument("Questa frase viene interrotta circa a meta e poi ripresa dallo stesso punto.");
    reader.unita = Unita::FinoAllaFine;
    machine.Script("during interrotta\nkey Enter Enter");
    EXPECT_EQ(LeggiTesto(reader), FuoriTesto);
    EXPECT_TRUE(reader.finito);

    // Called for its effect on last, which holds the transcript checked below.
    Heard();
    const std::vector<std::string> stretches = last.Lines("say");
    ASSERT_EQ(stretches.size(), 2U);
    EXPECT_LT(stretches[1].size(), stretches[0].size());
    // The second stretch must be the tail of the first, so nothing is skipped or said from the
    // start again.
    EXPECT_THAT(stretches[0], testing::EndsWith(stretches[1]));
}

TEST_F(TextReader, AltKeysReadAUnitWithoutMoving)
{
    OpenDocument("Uno. Ab cd, due.\r\nFine");
    // Position 6 is the A of "Ab".
    reader.posizione = 6;
    EXPECT_EQ(Press("Alt+t Alt+Shift+t Alt+l"), "Ab|A, Ancóna.|b, Bológna.|A,|b,");
    EXPECT_EQ(Press("Alt+c Alt+a"), "A, Ancóna.|Còdice ASCII: 65.");
    // The line is said in two parts, divided at the cursor.
    EXPECT_EQ(Press("Alt+y"), "Uno. |Ab cd, due.");
    EXPECT_THAT(Press("Alt+f"), testing::EndsWith("Ab cd,"));
    EXPECT_THAT(Press("Alt+p"), testing::EndsWith("Ab cd, due."));
    EXPECT_EQ(reader.posizione, 6);
    EXPECT_EQ(Press("Alt+z", TastoEstraneo), "");
}

TEST_F(TextReader, AMenuItemOpensInSilenceBeforeItsFirstCharacter)
{
    reader = {.testo = "≡ab cd"_it, .campo = true};
    machine.Script("key Right Right Ctrl+Right Up");
    EXPECT_EQ(LeggiTesto(reader), TastoEstraneo);
    // A field has no use for Up, so the key is left in the reader for the caller.
    EXPECT_EQ(reader.tasto, CodiceTasto::Sopra);
    EXPECT_EQ(Heard(), "a,|b,|cd");

    Press("Enter", TastoEstraneo);
    Press("Alt+g", TastoEstraneo);
    Press("End", FuoriPerCaratteri);
    // The text has six characters, mark included, so 7 is just past its end.
    EXPECT_EQ(reader.posizione, 7);
    Press("Home Home", FuoriPerCaratteri);
}

TEST_F(TextReader, RunningOffTheTextByCharactersIsToldApart)
{
    OpenDocument("ab");
    for (const Unita unita : {Unita::Carattere, Unita::Parola}) {
        reader.unita = unita;
        reader.posizione = 3;
        EXPECT_EQ(LeggiTesto(reader, Avvio::SoloLeggi, Preludio::VerificaPosizione),
                  unita == Unita::Carattere ? FuoriPerCaratteri : FuoriTesto);
        EXPECT_TRUE(reader.finito);
    }
}

TEST_F(TextReader, TheCursorNeverRestsOnASpeechMark)
{
    reader = {.testo = "≡≡ab≡"_it, .campo = true};
    // Home lands on the a, behind both marks, so a single Left already runs off the text.
    EXPECT_EQ(Press("Right Right Home Left", FuoriPerCaratteri), "a,|b,|a,");
    EXPECT_EQ(Press("Right Right Right", FuoriPerCaratteri), "a,|b,");

    // In a document it may, and the mark has no name.
    OpenDocument("≡a\r\n"_it);
    EXPECT_EQ(Press("Right Right"), "a,");
}

TEST_F(TextReader, OnlyTheEndOfAnEmptyLineIsCalledOne)
{
    OpenDocument("a\r\nb\r\n\r\ncd");
    // The return after b ends a line with text, the next one an empty line, and that alone is
    // called "Riga vuota".
    EXPECT_EQ(Press("Right Right Right Right Right Right"),
              "a,|Ritorno a capo|b,|Ritorno a capo|Riga vuota|c,");
}

TEST_F(TextReader, AFieldMovesFirstAndReadsAfterwardsLosingNoTyping)
{
    reader = {.testo = "abc", .campo = true, .posizione = 3, .tasto = {CodiceTasto::Sinistra}};
    AccodaTasti({'x', 0});
    // Moves from 3 to 2 in silence and leaves the typed x in the queue; the second call then reads
    // without moving.
    EXPECT_EQ(LeggiTesto(reader, Avvio::SoloMuovi), Fatto);
    EXPECT_EQ(Heard(), "");
    EXPECT_EQ(LeggiComando(), TastoCarattere('x'));

    EXPECT_EQ(LeggiTesto(reader, Avvio::SoloLeggi), Fatto);
    EXPECT_EQ(Heard(), "b,");
    EXPECT_EQ(reader.posizione, 2);
}

TEST_F(TextReader, PassesOverBracketsThatSpanSeveralUnits)
{
    OpenDocument("uno (due tre quattro) cinque sei\r\n", opzioneLettura::saltaTonde);
    EXPECT_EQ(Press("Ctrl+Right Ctrl+Right Ctrl+Right Ctrl+Right"), "uno|cinque|sei");

    OpenDocument("uno(due\r\ntre\r\nquattro)cinque\r\nsei\r\n", opzioneLettura::saltaTonde);
    // The first line is said up to the bracket, and the next step resumes behind the closing one,
    // two lines further down.
    EXPECT_EQ(Press("Down Down Down"), "uno|cinque|sei");
}

} // namespace
} // namespace zelto::test
