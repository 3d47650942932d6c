// The codes that only the reader and the editor send.

#include "tests/mussardi/desk.h"

namespace zelto::test {
namespace {

using namespace codice::mussardi;

class Requests : public testing::Test, public Desk {
protected:
    Requests()
    {
        Load(letter);
        // TheFileToMergeIsIndexedAndDescribed does not need this text; it is the source of the
        // word parola in the search test.
        machine.Write("C:\\TMP\\BUFFER.TMP", "␇␀␀␀␀␀una Parola sola"_it);
    }

    std::string Temp(const std::string& name) const { return machine.Read("C:\\TMP\\" + name); }
};

TEST_F(Requests, TheFileToMergeIsIndexedAndDescribed)
{
    WriteOld(other, "Prima riga!\r\nAltra!\r\n");
    StandIn("ROVADO");
    machine.Write("C:\\TMP\\MERGEVA0.TMP", " 1  7 \r\n");
    EXPECT_THAT(Serve(richiestaUnione, "", other).Lines("run"), Contains("ROVADO 304 " + other));
    // The 11 agrees with the length of "Prima riga!" and the 2 with the number of lines, while 1
    // and 7 are taken over from MERGEVA0.TMP. The answer below puts -1 and 3 in their place.
    EXPECT_EQ(Temp("MERGEVAR.TMP"), " 1  11  2  1  7 \r\n");

    Serve(rispostaUnione, "", other);
    EXPECT_EQ(Temp("MERGEVAR.TMP"), " 1  11  2 -1  3 \r\n");
    EXPECT_TRUE(machine.Exists(work + "PARAG0.TMP"));
    // The file to merge is indexed as number 0 and so takes no slot in the list.
    EXPECT_EQ(List().NumeroTesti(), 1);
}

TEST_F(Requests, NotesAreLoadedBesideTheirText)
{
    WriteOld(other, original);
    Serve(aggiungiNote, "", other);
    EXPECT_EQ(List().testoCorrente, 1);
    EXPECT_EQ(Text(2).titoloTesto, "Note, di: A");
    EXPECT_EQ(Text(2).testoOrigine, letter);
    EXPECT_EQ(Text(2).numeroParagrafi, 3);
}

TEST_F(Requests, TheEditorsWorkIsKeptOrTakenBack)
{
    // This is the copy from before the editing, which taking the work back must restore over
    // "Solo!".
    WriteOld(work + "EDITZELT.001", original);
    machine.Write(letter, "Solo!\r\n");
    Serve(editazioneConclusa, "expect Inizio testo");
    EXPECT_EQ(Text().modifichePendenti, 2);
    EXPECT_EQ(ReturnCode(), riprendi);

    // The first write under C:\DOC fails, so the pending mark has to survive; without it the
    // second attempt would have nothing to take back.
    Serve({.code = editazioneAnnullata, .faults = "write=1,path=C:\\DOC"});
    EXPECT_EQ(Text().modifichePendenti, 2);
    Serve(editazioneAnnullata);
    EXPECT_EQ(machine.Read(letter), original);
    EXPECT_EQ(Text().modifichePendenti, 0);
    EXPECT_EQ(Text().numeroParagrafi, 3);
}

TEST_F(Requests, SaveAndEndGoesOnThroughTheBatchFile)
{
    Edit();
    // The batch file names the program to go on with, and by then the edits must already be in the
    // letter.
    machine.Write("C:\\ZELTO\\DOPOZELT.BAT", "SET ZELTOPROG=VAZOV\r\n");
    EXPECT_THAT(Serve(salvaPoiLeggi).Lines("run"), Contains(StartsWith("VAZOV 308")));
    EXPECT_EQ(machine.Read(letter), edited);
}

TEST_F(Requests, ASearchKeyIsTidiedAndCanBeRepeated)
{
    Serve(ricerca, "type Via   Appia\nkey Enter");
    // The typed key is put in lower case and its run of three spaces shrinks to one.
    EXPECT_EQ(Temp("RICERCA.TMP"), " 0  0  0  0  0 \r\nvia appia\r\n 1 \r\n");
    Serve(ricerca, "key Shift+F9 Shift+F8");
    // No key is typed here: parola is a word of BUFFER.TMP in lower case, and the last record
    // turns from 1 to -1.
    EXPECT_EQ(Temp("RICERCA.TMP"), " 0  0  0  0  0 \r\nparola\r\n-1 \r\n");
    Serve(ricerca, "key Esc");
    EXPECT_EQ(Temp("RICERCA.TMP"), " 1 \r\n");

    // Repeating takes the last line of the file, not the first.
    machine.Write("C:\\ZELTO\\DATI\\RICTXT.DAT", "prima\r\nUltima\r\n");
    Serve(ripetiRicerca);
    EXPECT_EQ(Temp("RICERCA.TMP"), " 0  0  0  0  0 \r\nultima\r\n 1 \r\n");
}

TEST_F(Requests, OptionsAreKeptEvenWhenNotOffered)
{
    const std::string settings = "C:\\ZELTO\\DATI\\RICERCA.CFG";
    machine.Write(settings, "s      \r\n 0 \r\n");
    Serve(opzioniRicerca, "key Down Space Ctrl+End Space Enter\nexpect tipo di estremità\nkey Ctrl+End Enter",
          "Via");
    // Seven flags stand one to a column. The s in the first was there before, and the two Space
    // keys add those in the third and seventh.
    EXPECT_EQ(machine.Read(settings), "s s   s\r\n 10 \r\n");
    EXPECT_EQ(Temp("RICERCA.TMP"), " 0  0  10  2  1 \r\nVia\r\n");
}

TEST_F(Requests, AReplacementIsAskedWithItsZoneAndMode)
{
    Serve({.code = ricerca,
           .secondCode = 1,
           .script = "type uno\nkey Enter a Ctrl+v b Space Space Enter\nexpect Ci sono: 2 spazi vuoti\n"
                     "key s\nexpect Zona di sostituzione\nkey Enter Down Enter"});
    // The two spaces typed after b are gone because s agreed to drop them. The 1 and 2 follow the
    // entries chosen last: the first zone, then the second mode.
    EXPECT_EQ(Temp("RICERCA.TMP"), " 0  0  0  0  0 \r\nuno\r\n 1 \r\n 1  2 \r\na␗␗b\r\n"_it);

    // The same file carries the question in and the answer out, so it has to be read again after
    // the run.
    machine.Write("C:\\TMP\\IMPSOST.TMP", "due\r\n 3  2  2  4  10 \r\n");
    Serve(modoSostituzione, "expect Blocco\nkey Enter\nexpect Incondizionàta\nkey Esc", "uno");
    EXPECT_EQ(Temp("IMPSOST.TMP"), " 15  3  2 \r\n");
}

} // namespace
} // namespace zelto::test
