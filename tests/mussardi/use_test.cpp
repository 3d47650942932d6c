/*
 * Checks the menu of a loaded text: which program a choice starts, how texts are switched, moved
 * and closed, and what is said when a file, a disk or a program is not available. Texts sit in
 * numbered slots of a list that lasts from one run to the next, so a call starts from what the one
 * before it left. Work files and bookmarks carry the slot number and have to change with it.
 * Previews, nested runs and protected disks are tested for leaving the other texts as they were.
 */
#include "tests/mussardi/desk.h"

namespace zelto::test {
namespace {

using namespace codice::mussardi;

const std::string preview = "C:\\TMP\\ANTEPRIM.TMP";

class Use : public testing::Test, public Desk {
protected:
    Use() { Load(letter); }

    // Joins the titles in slot order, so "BCA" shows at once both which texts are loaded and where
    // they stand.
    std::string Titles() const
    {
        std::string titles;
        for (const TestoCaricato& text : List().slot)
            titles += text.titoloTesto;
        return titles;
    }

    // Writes the page anew before each request, since closing a preview deletes its file.
    Transcript Preview(const std::string& script)
    {
        WriteOld(preview, "Pagina!\r\n");
        return Serve(aggiungiAnteprima, script, preview);
    }
};

TEST_F(Use, ResumingGoesStraightToTheReader)
{
    ChangeList([](ListaTesti& list) {
        list.Corrente().ultimoImpiego = {.azione = Azione::LetturaGuidata, .delLettore = true};
        list.Corrente().posizioneLettura = 500;
    });
    const Transcript transcript = Serve(riprendi);
    // Nothing may be said on the way, as there is no menu between resuming and the reader.
    EXPECT_EQ(transcript.Said(), "");
    EXPECT_THAT(transcript.Lines("run"), Contains("VAZOV 307 " + letter));
    EXPECT_EQ(machine.Read("C:\\SECOND.TXT"), "102");
    // Position 500 lies beyond the end and is brought back to just after the last byte: 18 bytes
    // give 19.
    EXPECT_EQ(Text().posizioneLettura, Lunghezza(original) + 1);
}

TEST_F(Use, EachJobReachesItsProgram)
{
    for (const auto name : {"ROVADO", "ZUZEZARO", "CORVANT"})
        StandIn(name);
    // The same letter pressed again reaches a further entry, as c c and c c c show, so this table
    // depends on the order of the menu's entries. An Enter followed by more keys goes on in a
    // second menu.
    const std::pair<std::string, std::string> jobs[] = {
        {"c c Enter", "ZAVARO 356"},       {"s s Enter", "ZAVARO 350"},
        {"a a Enter", "ZAVARO 361"},       {"a Enter Enter", "ZAVARO 354"},
        {"a Enter n Enter", "ROVADO 352"}, {"e e Enter", "ROVADO 355"},
        {"i Enter", "ZUZEZARO 300"},       {"i i Enter", "FARMOLDI 307"},
        {"c c c Enter", "CORVANT 5"},      {"Shift+F4", "CORVANT 3 " + letter + ", 1, 3"},
        {"Shift+F7", "ROVADO 357"},        {"Ctrl+Tab", "FARMOLDI 306"},
        {"Shift+F5", "VAZOV 310"},         {"a Enter c Enter", "ZAVARO 362"},
    };
    for (const auto& [keys, run] : jobs)
        EXPECT_THAT(Menu("key " + keys).Lines("run"), Contains(StartsWith(run))) << keys;
}

TEST_F(Use, AConvertedTextIsNotSentWhenAnOldConversionCouldPassForIt)
{
    for (const auto name : {"ZAVARO", "ZUZEZARO"})
        StandIn(name);
    // A text of this type has to be converted before it can be sent, and the result goes into
    // AUSILIO.TMP.
    ChangeList([](ListaTesti& list) { list.Corrente().tipoTesto = TipoTesto::WordDos; });
    const std::string old = "C:\\TMP\\AUSILIO.TMP";
    machine.Write(old, "Una conversione di prima.");
    // The old conversion can no longer be deleted. If the job went on, a conversion that wrote
    // nothing would look like a success and the earlier text would be sent.
    std::filesystem::permissions(machine.HostPath(old), std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);

    const Transcript transcript = Menu("key i Enter\nexpect Testo: A\nkey Esc");
    EXPECT_THAT(transcript.Lines("run"), Not(Contains(StartsWith("ZUZEZARO")))) << transcript;
    EXPECT_THAT(transcript.Said(),
                HasSubstr("Non è stato possìbile cancellare il fàil: C, TMP, AUSILIO,TMP."));
}

TEST_F(Use, AnAbsentProgramIsAnnouncedOnceAndTheMenuFollows)
{
    machine.Uninstall("VAZOV");
    for (const std::string keys : {"e e Enter", "g Enter", "i Enter", "Shift+F9", "e Enter"}) {
        const Transcript transcript = Menu("key " + keys + "\nexpect Testo: A\nkey Esc");
        EXPECT_EQ(Count(transcript, "Il programma per questa funziòne, non è installàto."), 1) << transcript;
        // A job that could not start must not be remembered as the last use, or resuming would try
        // it again.
        EXPECT_EQ(Text().ultimoImpiego, Impiego{Azione::Lettura});
    }
    // These codes lead to the reader without a menu. With the reader absent, the menu has to
    // appear in its place, and the message must come once and not at every try.
    for (const int code : {riprendi, riprendiLettura, nuoviTesti, richiestaUnione})
        EXPECT_EQ(Count(Serve(code, "expect Testo: A\nkey Esc"), "non è installàto"), 1) << code;
}

TEST_F(Use, AnArchiveGoesToItsProgramOrGetsTheShortMenu)
{
    ChangeList([](ListaTesti& list) { list.Corrente().tipoTesto = TipoTesto::Database; });
    // Without the archive's own program only a short menu is left, with the type of file and its
    // management.
    const Transcript transcript =
        Serve(riprendi, "expect Tipo di fàil\nkey Down\nexpect Gestiòne\nkey Enter Esc");
    // The archive's program, then the file manager.
    EXPECT_EQ(Count(transcript, "per questa funziòne, non è installàto"), 2) << transcript;
    EXPECT_EQ(Text().tipoTesto, TipoTesto::Database);

    StandIn("ZIVIVIV");
    EXPECT_THAT(Menu("").Lines("run"), Contains(StartsWith("ZIVIVIV 407")));
    // The archive's program gets its variables in a file of its own, with the same content as
    // LETFVAR.TMP.
    EXPECT_EQ(machine.Read(work + "ARCHVAR.TMP"), machine.Read(work + "LETFVAR.TMP"));
}

TEST_F(Use, ANewTextIsGivenAWidthOrGivenUp)
{
    // An empty file counts as a new text and is asked for its kind of editing first. Esc there
    // removes it from the list again.
    Load(other, "");
    Menu("expect Tipo di editazione\nkey Esc\nexpect Testo: A");
    EXPECT_EQ(Titles(), "A");

    Load(other, "");
    // The first Esc only steps back from the width to the kind of editing; the text is not given
    // up, and the second round sets 60.
    Menu(
        "key Enter\nkey Esc\nexpect Tipo di editazione\nkey Enter\ntype 60\nkey Enter\nexpect Inìzio editaziòne");
    EXPECT_EQ(Text(2).larghezzaRiga, 60);
    EXPECT_EQ(machine.Read("C:\\SECOND.TXT"), "3");
}

TEST_F(Use, AReadOnlyTextIsReadButNotEdited)
{
    // The unqualified call is found through its argument, which is a std::filesystem::path.
    permissions(machine.HostPath(letter), std::filesystem::perms::owner_read);
    const Transcript transcript =
        Serve(rifaiIndice, "expect Potrà èssere letto\nkey e Enter\nexpect è protetto");
    // A second run would mean that the editor had been started in spite of the refusal.
    EXPECT_EQ(transcript.Lines("run").size(), 1U);
}

TEST_F(Use, ChangedAndDeletedFilesAreAnnouncedOnce)
{
    Load(other);
    ChangeList([](ListaTesti&) {});
    machine.Write(letter, "Altro!\r\n");
    machine.Remove(other);
    Menu("expect Il testo: A, è stato modificato\nexpect è stato cancellàto");
    // The deleted file is there again after the message, so the text can stay in the list.
    EXPECT_TRUE(machine.Exists(other));
    EXPECT_THAT(Menu("key Tab Esc").Said(), Not(HasSubstr("è stato")));
    // The changed letter has been indexed anew and its one line counted.
    EXPECT_EQ(Text().numeroRighe, 1);

    // With the whole folder gone the files cannot be put back, so the menu gives up and returns to
    // its caller.
    machine.Remove("C:\\DOC");
    Menu("expect Impossibile proseguire");
    EXPECT_EQ(ReturnCode(), nuoviTesti);
}

TEST_F(Use, GivingUpOnTheDiskOfTheOnlyTextReturnsToTheCaller)
{
    // The drive stays known to the machine but its folder is removed, which is a drive without a
    // disk.
    std::filesystem::remove(machine.AddDrive('A'));
    ChangeList([](ListaTesti& list) { list.Corrente().nomeFile = "A:\\A.TXT"; });
    // Space tries again and finds the disk still missing; Esc gives the text up, and with no other
    // text left the run ends.
    Menu("expect Manca il disco nell'unità: A\nkey Space\nexpect Manca il disco\nkey Esc");
    EXPECT_EQ(ReturnCode(), nuoviTesti);
}

TEST_F(Use, TabKeepsToTheSelectionAndIgnoresSurplusMarks)
{
    Load(other);
    Load("C:\\DOC\\C.TXT");
    // With three texts and the third current, " ss" wraps round to 2 and "sss" to 1. In "   ss"
    // both marks lie beyond the last text. In " s s" only the mark on 2 counts, and a single mark
    // is no selection, so plain order leads from 3 to 1.
    for (const auto& [marks, next] : {std::pair{" ss", 2}, {"sss", 1}, {"   ss", 1}, {" s s", 1}}) {
        machine.Write("C:\\TMP\\SELECMF.TMP", std::string(marks) + "\r\n");
        ChangeList([](ListaTesti& list) { list.testoCorrente = 3; });
        Serve({.code = comandoTesti, .secondCode = 31});
        EXPECT_EQ(List().testoCorrente, next) << marks;
    }
}

TEST_F(Use, WorkFilesAndBookmarksFollowTheirText)
{
    Load(other);
    Load("C:\\DOC\\C.TXT");
    // The # stands for the slot number, and each file holds its own pattern as content, so a file
    // that was moved to the wrong name would be noticed.
    const std::string files[] = {"HREF#.TMP", "INDIC#.TMP", "EDITZELT.00#", "INDIZELT.00#", "TIPOZELT.00#"};
    const auto inSlot = [](std::string name, char slot) {
        return work + name.replace(name.find('#'), 1, 1, slot);
    };
    for (const std::string& name : files)
        machine.Write(inSlot(name, '1'), name);
    machine.Write(work + "SEGNALI.TMP", " 0  0  0  0 \r\n 1  7 \r\nqui\r\n");

    Menu("key Alt+Tab Ctrl+Home Shift+F5\nexpect Tra: B, e: C\nkey Ctrl+End Enter");
    EXPECT_EQ(Titles(), "BCA");
    // C stood in slot 3 and moved up when A left the first place; the current number has to follow
    // the text.
    EXPECT_EQ(List().testoCorrente, 2);
    // The bookmark at 7 belonged to slot 1 and now names slot 3, where A has gone.
    EXPECT_THAT(machine.Read(work + "SEGNALI.TMP"), HasSubstr(" 3  7 \r\nqui\r\n 0  0 "));
    for (const std::string& name : files)
        EXPECT_EQ(machine.Read(inSlot(name, '3')), name);

    Menu("key Alt+Tab Ctrl+End Shift+F9");
    EXPECT_EQ(Titles(), "BC");
    EXPECT_THAT(machine.Read(work + "SEGNALI.TMP"), Not(HasSubstr("qui")));
    // Closing A must remove its work files, otherwise the next text to take slot 3 would inherit
    // them.
    for (const std::string& name : files)
        EXPECT_FALSE(machine.Exists(inSlot(name, '3'))) << name;

    // The two marks after the asterisk stand for the two texts still loaded.
    EXPECT_THAT(Menu("key i i Enter t Enter").Lines("run"), Contains("FARMOLDI 307 *ss"));
    Menu("key Alt+Tab Ctrl+Home Space Ctrl+End Space Shift+F9");
    // Closing both marked texts empties the list, so control goes back to the caller.
    EXPECT_EQ(ReturnCode(), nuoviTesti);
}

TEST_F(Use, ClosingAPreviewShowsTheMenuOfItsText)
{
    Load(other);
    Preview(
        "expect Anteprìma di stàmpa, di: B\nkey Ctrl+End\nexpect Chiusùra anteprìma\nkey Enter\nexpect Testo: B");
    EXPECT_EQ(Titles(), "AB");
    EXPECT_FALSE(machine.Exists(preview));
}

TEST_F(Use, APreviewReplacesTheTextThatItWasLastMadeFrom)
{
    // This first preview is made from A and the later one from B. The replacement has to follow
    // the later origin, or it would overwrite the letter.
    Preview("");
    Load(other);
    Preview("key Ctrl+f Enter\nexpect Testo: B");
    EXPECT_EQ(Titles(), "AB");
    EXPECT_EQ(machine.Read(letter), original);
    EXPECT_EQ(machine.Read(other), "Pagina!\r\n");
    Menu("key Esc n");
    // The replaced text keeps its earlier bytes until the question is answered, so n brings them
    // back.
    EXPECT_EQ(machine.Read(other), original);
}

TEST_F(Use, APreviewReplacesNoTextThatIsProtectedOrGone)
{
    permissions(machine.HostPath(letter), std::filesystem::perms::owner_read);
    Preview("key Ctrl+f Enter\nexpect è protetto");
    // The origin now names a file that is not in the list, and so there is no slot to put the
    // preview into.
    ChangeList([](ListaTesti& list) { list.Corrente().testoOrigine = other; });
    Menu("key Ctrl+f Enter\nexpect non è più caricàto");
    EXPECT_EQ(machine.Read(letter), original);

    // The other entry writes the preview to a file of its own, and the slot then stands for that
    // file.
    Answer(0, other);
    Menu("key Ctrl+f Down Enter");
    EXPECT_EQ(machine.Read(other), "Pagina!\r\n");
    EXPECT_EQ(Text(2).nomeFile, other);
}

TEST_F(Use, ANestedRunLeavesTheOuterEditsAloneHoweverItEnds)
{
    Edit();
    WriteOld(other, original);
    // A nested run can end through the menu, through the save of all texts or through a refused
    // index, and all three must restore the outer files.
    const std::pair<int, std::string> ends[] = {
        {menuUso, ""}, {salvaTuttiEdEsci, ""}, {rifaiIndice, "key Esc"}};
    for (const auto& [code, script] : ends) {
        for (int depth = 0; depth < 2; ++depth)
            EXPECT_THAT(Serve(testoSingolo, "", other).Lines("run"), Contains("VAZOV 308 " + other));
        // Each level puts the work files of the one outside it into the next numbered folder, so
        // two levels make TEMP.000 and TEMP.001. The two calls below take them back one at a time.
        EXPECT_TRUE(machine.Exists("C:\\ZELTO\\TEMP.001"));
        Serve(code, script);
        Serve(code, script);
        EXPECT_FALSE(machine.Exists("C:\\ZELTO\\TEMP.000")) << code;
    }

    // With no saved folder, the state alone must not cost the work files.
    ChangeList([](ListaTesti& list) { list.statoListaTesti = StatoLista::Annidata; });
    Menu("key s");
    EXPECT_EQ(machine.Read(letter), edited);
    EXPECT_TRUE(machine.Exists(work + "PARAG1.TMP"));
}

// A folder without write permission stands for a write-protected disk, which even root may not write.
class ProtectedDrive : public testing::Test {
protected:
    // The text is written first, since the folder accepts nothing once its permission is taken
    // away.
    ProtectedDrive() : floppy(machine.AddDrive('A'))
    {
        machine.Write(path, "Cara Luca,\r\nciao.\r\n");
        permissions(floppy, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    }
    // This body runs before the members are destroyed, and a folder without write permission could
    // not be emptied then.
    ~ProtectedDrive() override { permissions(floppy, std::filesystem::perms::owner_all); }

    Transcript Load(const std::string& script, std::vector<std::string> options = {})
    {
        return machine.Run({.program = "FARMOLDI",
                            .code = codice::farmoldi::testiIndicati,
                            .argument = path,
                            .script = script,
                            .options = std::move(options)});
    }

    // The order of these members matters: floppy is set by a call on machine, which must therefore
    // be constructed before it.
    const std::string path = "A:\\LETTERA.TXT";
    Machine machine;
    std::filesystem::path floppy;
};

TEST_F(ProtectedDrive, ATextIsReadPreviewedAndPrinted)
{
    // The printed job is written here, outside the machine's drives, because the disk under test
    // takes no files.
    const ScratchFolder paper;
    const Transcript transcript = Load("expect è protetto\nkey Enter\nexpect ciao\n"
                                       "key 1 2 Enter Down Enter\nexpect Anteprìma di stàmpa, di\nkey Esc\n"
                                       "key 1 1 Enter Down Enter\nexpect Stampa in corso",
                                       {"--lpt", "1=" + (paper.Path() / "job").string()});
    EXPECT_TRUE(transcript.Ok()) << transcript;
    // Reading, preview and printing all use the protected disk, but it is announced only once.
    EXPECT_EQ(Count(transcript, "è protetto"), 1);
    EXPECT_THAT(ReadHostFile(paper.Path() / "job"), HasSubstr("Cara Luca,\r\nciao."));
}

TEST(ProtectedDriveEdits, AreNotSavedThere)
{
    const std::string path = "A:\\LETTERA.TXT";
    Desk desk;
    const std::filesystem::path floppy = desk.machine.AddDrive('A');
    desk.Load(path);
    // The edit is prepared while the disk can still be written, so that only the save meets the
    // protection.
    desk.Edit();
    permissions(floppy, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    desk.Menu("key Esc s\nexpect Il disco nell'unità: A, è protetto.");
    permissions(floppy, std::filesystem::perms::owner_all);
    EXPECT_EQ(desk.machine.Read(path), original);
    // The refused save leaves the edits pending, to be saved once the disk accepts them.
    EXPECT_EQ(desk.Text().modifichePendenti, 2);
}

TEST(HugeText, IsSaidToBeTooLarge)
{
    Machine machine;
    machine.Write(letter, "");
    // This is 2147483648 bytes, one more than a signed 32-bit number can hold. The ULL suffix
    // keeps the shift itself from leaving the range of int.
    std::filesystem::resize_file(machine.HostPath(letter), 1ULL << 31);
    const Transcript transcript = machine.Run(
        {.program = "FARMOLDI", .code = codice::farmoldi::testiIndicati, .argument = letter, .script = ""});
    EXPECT_EQ(Count(transcript, "Il fàil: C, DOC, A,TXT, è tròppo grànde per èssere apèrto."), 1)
        << transcript;
    // The size must be named as the cause, and not a file that another program keeps open.
    EXPECT_THAT(transcript.Said(), Not(HasSubstr("in uso")));
}

} // namespace
} // namespace zelto::test
