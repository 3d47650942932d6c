/*
 * Checks what becomes of a document when its edits are saved, discarded, appended or sorted, or
 * when a save breaks off. Edits first lie in a file beside the document; accantonaModifiche merges
 * them into it and keeps the earlier bytes in EDITZELT.001, which discarding copies back. The
 * tests compare the document with the work files left over, because a copy that outlives its use
 * could overwrite newer work. Later tests repeat a save with a single write failing or the process
 * killed, and require that the edits can still reach the document.
 */
#include "mussardi/use/editing.h"
#include "tests/mussardi/desk.h"
#include "tests/support/every_write.h"

namespace zelto::test {
namespace {

using namespace codice::mussardi;

const std::string backup = work + "EDITZELT.001";
const std::string fresh = "C:\\DOC\\N.TXT";
const std::string sortKeys = "key a Enter o Enter";

class Saving : public testing::Test, public Desk {
protected:
    Saving() { Load(letter); }

    // Leaves the text merged but still undecided: the document holds the edits, the backup the
    // bytes from before. The assertion ends only this helper, so a test goes on after a failure
    // here.
    void KeepAside(const std::string& result = edited)
    {
        Edit();
        Serve(accantonaModifiche);
        ASSERT_EQ(machine.Read(letter), result);
    }
};

TEST_F(Saving, LeavingAsksAndMerges)
{
    Edit();
    // The first Esc opens the question, the second withdraws it and returns to the menu; only the
    // last pair saves.
    Menu("key Esc\nexpect Salvàre le modìfiche al testo\nkey Esc\nexpect Testo: A\nkey Esc s");
    EXPECT_EQ(machine.Read(letter), edited);
    EXPECT_EQ(Text().modifichePendenti, 0);
    // "Uno!" and its line end take 6 bytes, so the second paragraph starts at 7. "Secondo!" with
    // its line end takes 10, which puts the third at 17.
    EXPECT_EQ(Index()[1], (RecordParagrafo{.inizio = 7, .riga = 2, .pagina = 1, .posizioneTesto = 7}));
    EXPECT_EQ(Index()[2].posizioneTesto, 17);
    EXPECT_FALSE(machine.Exists(editsFile));
    EXPECT_EQ(ReturnCode(), codice::farmoldi::dopoTesti);
}

TEST_F(Saving, LeavingEverythingStillAsksAndAllAnswersForTheRest)
{
    Load(other);
    Edit(1);
    Edit(2);
    // The question comes first for B, and the single answer t has to settle A as well.
    Menu("key Shift+Esc\nexpect al testo: B\nkey t");
    EXPECT_EQ(machine.Read(letter) + machine.Read(other), edited + edited);
}

TEST_F(Saving, DiscardingBringsBackBytesAndType)
{
    // If this older copy were kept when the edits are merged, discarding would put "stale" into
    // the letter.
    machine.Write(backup, "stale");
    Menu("key Enter");
    KeepAside();
    // The type from before is kept in a work file of the same number; discarding brings it back
    // and removes the file.
    machine.Write(work + "TIPOZELT.001", " 2 \r\n");
    Serve(salvaTuttiEdEsci, "key n");
    EXPECT_EQ(machine.Read(letter), original);
    EXPECT_EQ(Text().tipoTesto, TipoTesto::Wordstar);
    EXPECT_EQ(Text().numeroRighe, 0);
    EXPECT_FALSE(machine.Exists(work + "TIPOZELT.001"));
}

TEST_F(Saving, DeletedLastParagraphsAreCutOff)
{
    // Paragraphs deleted at the end leave no edited text behind, only a smaller count. Saving must
    // shorten the file to match, here from three lines to two.
    ChangeList([](ListaTesti& list) {
        list.Corrente().numeroParagrafi = 2;
        list.Corrente().modifichePendenti = 3;
    });
    Menu("key Esc s");
    EXPECT_EQ(machine.Read(letter), "Uno!\r\nDue!\r\n");
}

TEST_F(Saving, HtmlKeepsItsHeadAndGetsItsTail)
{
    Load("C:\\DOC\\P.HTM", "<body><p>a<p>b<p>c</body>", TipoTesto::Html);
    Edit(2, 3, "<p>nuovo");
    Menu("key Esc s");
    // The old closing tag went with the third paragraph, so the save has to write an ending of its
    // own.
    EXPECT_EQ(machine.Read("C:\\DOC\\P.HTM"), "<body><p>a<p>b<p>nuovo</BODY>\r\n</HTML>\r\n");
}

TEST_F(Saving, IndexEntriesAloneAreAskedAboutOnlyForAListedText)
{
    // Index entries are kept apart from the text's own edits and are asked about only once
    // recordLista is set, which the second ChangeList does.
    machine.Write(work + "INDIC1.TMP", "voci");
    ChangeList([](ListaTesti& list) {
        list.Corrente().fileIndice = "C:\\DOC\\A.IDX";
        list.Corrente().statoIndiceVoci = StatoIndiceVoci::InLavorazione;
    });
    Menu("key Esc");
    ChangeList([](ListaTesti& list) { list.Corrente().recordLista = 1; });
    Menu("key Esc\nexpect all'ìndice del testo\nkey s");
    EXPECT_EQ(machine.Read("C:\\DOC\\A.IDX"), "voci");
    EXPECT_EQ(Text().statoIndiceVoci, StatoIndiceVoci::Presente);
}

TEST_F(Saving, AnotherNameLeavesTheOldFileAsItWas)
{
    KeepAside();
    Answer(0, fresh);
    Menu("key Esc Shift+F9");
    // The edits had already been merged into the letter, so saving under the other name must also
    // put the earlier bytes back.
    EXPECT_EQ(machine.Read(letter), original);
    EXPECT_EQ(machine.Read(fresh), edited);
    EXPECT_EQ(Text().nomeFile, fresh);
}

TEST_F(Saving, AppendingLeavesNothingToDiscardOverTheOtherFile)
{
    KeepAside();
    WriteOld(other, "Zero!\r\n");
    Answer(0, other);
    Menu("key s s Enter Esc");
    // The backup holds the letter's bytes, while the slot now stands for the other file. Once used
    // here it must be gone, or a later discard would write the letter over that file.
    EXPECT_EQ(machine.Read(letter), original);
    EXPECT_EQ(machine.Read(other), "Zero!\r\n" + edited);
    // One line of the other file and three appended ones.
    EXPECT_EQ(Text().numeroRighe, 4);
}

TEST_F(Saving, AStaleBackupIsNeverRestored)
{
    machine.Write(backup, "stale");
    // Nothing is pending here, so the copy belongs to no edit and the save must not put it back
    // into the letter.
    Answer(0, fresh);
    Menu("key s Enter");
    EXPECT_EQ(machine.Read(letter), original);
    EXPECT_EQ(machine.Read(fresh), original);

    machine.Write(backup, "stale");
    ChangeList([](ListaTesti& list) { list.Corrente().tipoTesto = TipoTesto::WordDos; });
    EXPECT_THAT(Menu("key r Enter").Lines("run"), Contains(StartsWith("ZAVARO 357")));
    EXPECT_FALSE(machine.Exists(backup));

    Load(other);
    // The leftover copy has the number of the first slot although another text has been loaded
    // since, and both ways of resuming must clear it.
    for (const int code : {riprendi, riprendiLettura}) {
        machine.Write(backup, "stale");
        machine.Remove("C:\\ANSWER.TXT");
        Serve(code);
        EXPECT_FALSE(machine.Exists(backup)) << code;
    }
}

TEST_F(Saving, AChangeFromOutsideDropsUnmergedEditsAloud)
{
    Edit();
    // The edit was made against the old bytes and their positions. Merging it into the doubled
    // text could damage it, so the edit is given up and this is said once.
    machine.Write(letter, original + original);
    const Transcript transcript = Menu("key Esc");
    EXPECT_EQ(Count(transcript, "è stato modificato"), 1);
    EXPECT_EQ(Count(transcript, "sono state annullàte"), 1);
    EXPECT_EQ(machine.Read(letter), original + original);
    EXPECT_EQ(Text().numeroRighe, 6);
}

TEST_F(Saving, AChangeFromOutsideIsNeverCut)
{
    KeepAside();
    // Byte 1A ends a text under DOS, yet what follows it must survive as well. The space after it
    // also ends the escape, since the c of coda would be read as another hexadecimal digit.
    const std::string longer = edited + "Quattro!\r\n\x1A coda";
    ChangeList([](ListaTesti& list) { list.Corrente().tipoTesto = TipoTesto::Wordstar; });
    machine.Write(letter, longer);
    Menu("key Esc s");
    EXPECT_EQ(machine.Read(letter), longer);
}

TEST_F(Saving, AChangeFromOutsideIsNoticedEvenIfTheListWasWrittenSince)
{
    // The changed file gets an old date and the list is written after it, so comparing the file's
    // date with that of the list cannot reveal the change.
    WriteOld(letter, original + original);
    Menu("expect è stato modificato");
    Serve(soloIndice);

    // The edit replaces the second of now six lines, which gives the edited text followed by the
    // original.
    KeepAside(edited + original);
    WriteOld(letter, edited + original + original);
    // The index is made older too, so that its own date gives no hint either.
    Age(work + "PARAG1.TMP", 5);
    Menu("expect è stato modificato\nkey Esc s");
    EXPECT_EQ(machine.Read(letter), edited + original + original);
}

TEST_F(Saving, TheOtherCopyOfAFileGivesUpItsIndex)
{
    // Two slots now hold the same file. Saving the second moves its bytes, so the first slot's
    // index and its "Terzo!" no longer fit and have to be dropped.
    Load(letter);
    Edit(1, 3, "Terzo!\r\n");
    Edit(2);
    Menu("key Esc s\nexpect sono state annullàte");
    EXPECT_EQ(machine.Read(letter), edited);
}

TEST_F(Saving, TheOtherCopyOfAFileCannotUndoASave)
{
    // The first slot keeps a backup of the original bytes. If it stayed after the second slot is
    // saved, a discard in the first would undo that save.
    KeepAside();
    Load(letter, edited);
    Edit(2, 1, "Primo!\r\n");
    // One question is enough: the first slot has nothing left to decide after the second is saved.
    EXPECT_EQ(Count(Menu("key Esc s"), "Salvàre le modìfiche"), 1);
    EXPECT_EQ(machine.Read(letter), "Primo!\r\nSecondo!\r\nTre!\r\n");
    EXPECT_FALSE(machine.Exists(backup));
}

TEST_F(Saving, EditsSurviveManagingTheOriginalFileAndChangingItsType)
{
    Edit();
    StandIn("FUSTALPE");
    // The file manager reports back with this code and the text has to keep its edits through it.
    Answer(dopoGestioneFile);
    EXPECT_THAT(Menu("key g Enter Down Enter t Enter Down Down Enter Esc s").Lines("run"),
                Contains("FUSTALPE 30 " + letter));
    EXPECT_EQ(machine.Read(letter), edited);
    EXPECT_EQ(Text().tipoTesto, TipoTesto::Wordstar);
}

TEST_F(Saving, MissingEditsFailTheSave)
{
    Edit();
    // The edit needs the ten bytes of "Secondo!" and its line end, but only three are there. The
    // save must find this out before it touches the letter.
    machine.Write(editsFile, "Sec");
    Menu("key Esc s\nexpect non è stato salvato regolarmente\nexpect Testo: A");
    EXPECT_EQ(machine.Read(letter), original);
    EXPECT_EQ(Text().modifichePendenti, 2);
}

TEST_F(Saving, SortingCanBeDiscarded)
{
    // Accents and case do not count, and lines that are then equal keep their order: "é a" stays
    // before "E a". The last line is given the line end it lacked.
    EXPECT_EQ(mussardi::OrdinaRighe("f\r\nÈ b\r\né a\r\nE a\r\ne"_it), "e\r\né a\r\nE a\r\nÈ b\r\nf\r\n"_it);

    // Sorting works on lines that are not wrapped, so the width is set before the menu is asked
    // for it.
    ChangeList([](ListaTesti& list) { list.Corrente().larghezzaRiga = maiACapo; });
    Menu(sortKeys + "\nexpect Ordinamento effettuàto");
    EXPECT_EQ(machine.Read(letter), "Due!\r\nTre!\r\nUno!\r\n");
    Menu("key Esc n");
    EXPECT_EQ(machine.Read(letter), original);
}

TEST(MissingDriveOrFolder, KeepsTheQuestionForTheNextStartAndSaysWhy)
{
    const std::pair<std::string, std::string> cases[] = {{"A:\\LETTERA.TXT", "Manca il disco nell'unità: A."},
                                                         {letter, "non c'è più."}};
    for (const auto& [path, told] : cases) {
        Desk desk;
        desk.machine.AddDrive('A');
        desk.Load(path);
        desk.Edit();
        desk.Serve(accantonaModifiche);
        // For A this folder is the whole drive and for the letter it is C:\DOC, so renaming it
        // gives a missing disk in one case and a missing folder in the other.
        const std::filesystem::path folder = desk.machine.HostPath(path).parent_path();
        std::filesystem::rename(folder, folder.string() + ".via");

        const Transcript transcript = desk.Serve(salvaTuttiEdEsci, "key n");
        // The discard cannot be carried out, and the message must speak of it without mentioning a
        // save.
        EXPECT_THAT(transcript.Said(), testing::AllOf(HasSubstr(told), HasSubstr("la domanda sarà ripetuta"),
                                                      Not(HasSubstr("salvataggio"))));
        EXPECT_NE(desk.Text().modifichePendenti, 0);
        EXPECT_EQ(desk.ReturnCode(), codice::farmoldi::dopoTesti);
        std::filesystem::rename(folder.string() + ".via", folder);
        // With the folder back, the merged text and the earlier bytes are both still there, so the
        // question can be put again.
        EXPECT_EQ(desk.machine.Read(path), edited);
        EXPECT_EQ(desk.machine.Read(backup), original);
    }
}

TEST(ShortList, IsNeverWrappedAndSoCanBeSorted)
{
    Desk desk;
    desk.Load(letter, "pera\r\nmela\r\n");
    // The width comes from loading this list of short lines; unlike in the other sorting tests
    // nobody sets it.
    EXPECT_EQ(desk.Text().larghezzaRiga, maiACapo);
    desk.Menu(sortKeys + "\nexpect Ordinamento effettuàto");
    EXPECT_EQ(desk.machine.Read(letter), "mela\r\npera\r\n");
}

TEST(UnwrittenIndex, IsNamedWithWhatWasNotDone)
{
    const auto told = AllOf(HasSubstr("PARAG1"), HasSubstr("non è stato indicizzàto"));
    const std::string faults = "write=1,path=PARAG1";
    Desk desk;
    desk.WriteOld(letter, original);
    // The slot is filled by hand so that indexing happens first in the run whose write fails.
    desk.ChangeList([](ListaTesti& list) {
        list.slot.push_back({.nomeFile = letter, .titoloTesto = "A", .tipoTesto = TipoTesto::Ascii});
        list.testoCorrente = 1;
    });
    EXPECT_THAT(desk.Serve({.code = nuoviTesti, .faults = faults}).Said(), told);
    EXPECT_EQ(desk.ReturnCode(), nuoviTesti);

    // The index is built without a failure this time, so that only the one written after sorting
    // is hit.
    desk.Serve(soloIndice);
    desk.ChangeList([](ListaTesti& list) { list.Corrente().larghezzaRiga = maiACapo; });
    const Transcript sorted = desk.Serve(
        {.code = menuUso, .script = sortKeys + "\nexpect Ordinamento effettuàto", .faults = faults});
    // The sorted document is already in place, so an index that cannot be written is reported but
    // does not make the run fail.
    EXPECT_TRUE(sorted.Ok()) << sorted;
    EXPECT_THAT(sorted.Said(), told);
    EXPECT_EQ(desk.machine.Read(letter), "Due!\r\nTre!\r\nUno!\r\n");
}

// After a failure at any one write, the edits are in a document or can still be saved.
TEST(FailingSave, LosesNothing)
{
    // The file that should receive the result is the letter unless a job names another.
    struct Job {
        std::string script;
        std::string result;
        std::string target = letter;
    };
    for (const Job& job : {Job{"key s Enter", edited}, Job{"key s s Enter", edited, fresh},
                           Job{sortKeys, "Secondo!\r\nTre!\r\nUno!\r\n"}}) {
        // Starts from a new desk each time, because a failed save leaves files that would change
        // the next attempt.
        const auto attempt = [&](const std::string& faults) {
            Desk desk;
            desk.Load(letter);
            desk.Edit();
            desk.ChangeList([](ListaTesti& list) { list.Corrente().larghezzaRiga = maiACapo; });
            desk.Answer(0, fresh);
            const Transcript transcript =
                desk.Serve({.code = menuUso, .script = job.script, .faults = faults});
            SCOPED_TRACE(testing::PrintToString(transcript));
            EXPECT_THAT(desk.machine.Read(letter), testing::AnyOf(original, edited, job.result));
            // A crash or a finished job ends the attempt here. What follows is for a save that
            // failed and went on: it has to warn, must not claim success, and must leave the edits
            // ready to be saved.
            if (Crashed(transcript) || desk.machine.Read(job.target) == job.result)
                return transcript;

            EXPECT_THAT(transcript.Said(), HasSubstr("Attenzi"));
            EXPECT_THAT(transcript.Said(), Not(HasSubstr("effettuàto")));
            desk.Menu("key Esc s");
            EXPECT_EQ(desk.machine.Read(letter), edited);
            return transcript;
        };
        // The failures strike the documents, the backup and the index in turn.
        for (const char* path : {"C:\\DOC", "EDITZELT", "PARAG"})
            AtEveryWrite(attempt, {.path = path, .failures = {"write"}});
    }
}

// All within one tick of the files' clock, or with the clock behind the files' dates, so that no date tells
// what is new.
TEST(KilledSave, IsNeverMergedTwice)
{
    // The second clock is years behind the first, which is how the files come to have dates later
    // than the time of the run.
    for (const char* clock : {"2024-03-05 10:20:00", "2019-06-01 08:00:00"}) {
        for (int write = 1; write <= 10; ++write) {
            Desk desk;
            desk.Load(letter);
            desk.Edit();
            desk.Menu("key Enter");
            const std::vector<std::string> options = {"--clock", clock};
            desk.Serve({.code = salvaTuttiEdEsci,
                        .script = "key s",
                        .faults = "kill=" + std::to_string(write),
                        .options = options});
            // The kill may come before or after the letter is replaced, and the next run has to
            // tell which. In one case it must not report an error over edits already merged, in
            // the other it must not drop them.
            const bool replaced = desk.machine.Read(letter) == edited;
            const Transcript next = desk.machine.Run(
                {.program = "MUSSARDI", .code = menuUso, .script = "key Esc s", .options = options});
            EXPECT_EQ(desk.machine.Read(letter), edited) << clock << ' ' << write << next;
            EXPECT_THAT(next.Said(), Not(HasSubstr(replaced ? "errore" : "annullàte"))) << write;
        }
    }
}

TEST(NestedRun, KeepsTheOuterEditsWhateverWriteFails)
{
    for (const std::string fault : {"write=", "kill="}) {
        for (const std::string path : {",path=TESTZELT", ",path=TEMP.000"}) {
            // With testoSingolo the failure strikes while the nested run starts; with menuUso it
            // strikes while one ends, so that one is started first without a failure.
            for (const int failing : {testoSingolo, menuUso}) {
                Desk desk;
                desk.Load(letter);
                desk.Edit();
                desk.WriteOld(other, original);
                if (failing == menuUso)
                    desk.Serve(testoSingolo, "", other);
                const Transcript t =
                    desk.Serve({.code = failing, .argument = other, .faults = fault + '1' + path});
                // A failure can leave the nested state standing, and then one more empty menu has
                // to end it before the outer text can be saved.
                if (desk.List().statoListaTesti == StatoLista::Annidata)
                    desk.Menu("");
                desk.Menu("key Esc s");
                EXPECT_EQ(desk.machine.Read(letter), edited) << fault << path << t;
            }
        }
    }
}

} // namespace
} // namespace zelto::test
