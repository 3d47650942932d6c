/*
 * Checks how texts come to be loaded: from the list, from a typed path or pattern, from a
 * selection left by another program, and for the scanner. Each test prepares files, runs one entry
 * point with scripted keys, and then reads the list of loaded texts or the exchange file. A load
 * that does not finish must leave the earlier list as it was.
 */
#include "lib/files/record.h"
#include "tests/farmoldi/fixture.h"

namespace zelto::farmoldi {

const std::string scannerFile = R"(C:\ZELTO\SCANNER\SCANNER.CFG)";

TEST_F(Farmoldi, MissingFilesAreCreatedOrSkipped)
{
    const std::string fresh = R"(C:\NUOVA\NUOVO.TXT)";
    const std::string empty = R"(C:\DOC\VUOTO.TXT)";
    machine.Write(empty, "");
    // Only the first entry can be loaded as it stands. Entry b is missing from a folder that
    // exists, c needs a new folder as well, d is empty, e is itself a folder, and f needs a folder
    // where a file already stands. The answers refuse b and create c.
    machine.Write(textList,
                  CodificaRecord({Listed("a", one), Listed("b", R"(C:\DOC\NO.TXT)"), Listed("c", fresh),
                                  Listed("d", empty), Listed("e", R"(C:\DOC)"), Listed("f", one + "\\X")}));
    const std::string said = Run(scegliTesti, "", "key l Enter * Enter n s s 2 Enter\n");
    EXPECT_THAT(LoadedPaths(), ElementsAre(one, fresh));
    EXPECT_TRUE(machine.Exists(fresh));
    EXPECT_FALSE(machine.Exists(empty));
    EXPECT_THAT(said, HasSubstr("corrisponde ad una cartèlla"));
    EXPECT_THAT(said, HasSubstr("con lo stesso nome"));
}

TEST_F(Farmoldi, ALoadThatIsRefusedOrStoppedKeepsTheListToResume)
{
    // The position of 2 makes a rewritten list show in the byte comparison. The three runs fail in
    // different ways: a missing file is not created, a name holds a forbidden character, and Esc
    // stops a load already under way.
    WriteLoaded({Loaded(one, 0, 2)});
    const std::string before = machine.Read(loadedList);
    Run(testiIndicati, R"(C:\DOC\NO.TXT)", "key n Esc\n");
    EXPECT_THAT(Run(testiIndicati, R"(C:\DOC\A+B)", "key Esc\n"), HasSubstr("non è ammesso"));
    Run(testiIndicati, R"(C:\DOC\)", "key * Enter\nbusy 2\nkey Esc Esc\n");
    EXPECT_EQ(machine.Read(loadedList), before);
}

TEST_F(Farmoldi, AnotherTextIsAppendedAndASecondCopyAskedAbout)
{
    WriteLoaded({Loaded(two, 0, 5)});
    Run(altroTesto, "", Directly(R"(\DOC\*.*)") + "key * Enter\nexpect era già stato caricato\nkey n\n");
    EXPECT_THAT(LoadedPaths(), ElementsAre(two, three, one));
    // The current text is the first one added, not the one loaded before, which keeps its place
    // and its position of 5.
    EXPECT_EQ(ReadLoaded().testoCorrente, 2);
    EXPECT_EQ(ReadLoaded().Slot(1).posizioneLettura, 5);
    EXPECT_EQ(Code(), altroTesto);
}

TEST_F(Farmoldi, AListedTextIsKnownInAnySpellingOfItsAccents)
{
    const std::string listed("C:\\CITTÀ\\UNO.TXT"_it);
    machine.Write("C:\\CITTÀ\\UNO.TXT", "x");
    machine.Write(textList, CodificaRecord({Listed("Uno", listed)}));
    // The typed path differs from the listed one in the case of the accented letter too, so a
    // comparison that folds only plain letters would miss record 1. The pattern below must find
    // the same record by way of the folder listing.
    Run(testiIndicati, "c:\\città\\uno.txt", "");
    EXPECT_EQ(ReadLoaded().Slot(1).recordLista, 1);
    Run(testiIndicati, "c:\\città\\*.txt", "key Enter\n");
    EXPECT_EQ(ReadLoaded().Slot(1).recordLista, 1);
}

TEST_F(Farmoldi, AKindThatIsNoFileTypeIsTakenFromTheFile)
{
    // As a damaged list may hold it: the reader of the loaded texts would take the whole list for damaged.
    machine.Write(textList, CodificaRecord({Listed("Uno", one, static_cast<TipoTesto>(50))}));
    Run(testiIndicati, one, "");
    std::optional<ListaTesti> loaded = DecodificaLista(machine.Read(loadedList));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->Slot(1).tipoTesto, TipoTesto::Ascii);
    EXPECT_EQ(loaded->Slot(1).recordLista, 1);
}

TEST_F(Farmoldi, TakesTheSelectionThatAnotherProgramLeft)
{
    // An entry is a path, a line end and nine bytes of data. Here those nine bytes are themselves
    // carriage returns and line feeds, so a reader that goes line by line would lose its place.
    const std::string first = one + "\r\n\r\r\r\r\r\n\n\n\n";
    machine.Write(R"(C:\TMP\FILESEL.DAT)", first + two + "\r\n123456789");
    machine.Write(
        R"(C:\TMP\FILESEL.PUN)",
        ScrittoreRecord().Intero<std::int32_t>(Lunghezza(first) + 1).Intero<std::int32_t>(1).Contenuto());
    Stub("PIRANDE");
    machine.Write(R"(C:\FOUND.TXT)", " 0 \r\n");
    Run(scegliTesti, one, "key Enter Enter 1 1 Enter\n");
    EXPECT_THAT(LoadedPaths(), ElementsAre(two, one));
    EXPECT_FALSE(machine.Exists(R"(C:\TMP\FILESEL.PUN)"));
}

TEST_F(Farmoldi, ASelectionThatCannotBeDeletedIsToldAndNotTaken)
{
    const std::string positions = R"(C:\TMP\FILESEL.PUN)";
    machine.Write(R"(C:\TMP\FILESEL.DAT)", two + "\r\n123456789");
    machine.Write(positions, ScrittoreRecord().Intero<std::int32_t>(1).Contenuto());
    // Without write permission the positions file can be read but not deleted, so its selection
    // must be refused with a message.
    std::filesystem::permissions(machine.HostPath(positions), std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
    Stub("PIRANDE");
    machine.Write(R"(C:\FOUND.TXT)", " 0 \r\n");
    const std::string said =
        Run(scegliTesti, one, "key Enter Enter 1 1 Enter\nexpect Scèlta guidata\nkey Esc\n");
    EXPECT_THAT(said, HasSubstr("Non è stato possìbile cancellare il fàil: C, TMP, FILESEL,PUN."));
    EXPECT_THAT(LoadedPaths(), testing::Not(testing::Contains(two)));
}

TEST_F(Farmoldi, TheScannerGetsOnePlainTextAndItsBytesBack)
{
    machine.Write(R"(C:\DOC\PAGINA.HTM)", "<html>");
    machine.Write(scannerFile, " 7 \r\n 8 \r\n");
    Run(scegliPerScanner, "",
        Directly(R"(\DOC\PAGINA.HTM)") + "expect non è di tipo: ASCII\n" + Directly(one) + "key s\n" +
            Typing("Libro"));
    // The two numbers at the top belong to the file and are carried over. After them come the
    // path, the record number, the title and twenty bytes, which are zero for a text not yet
    // scanned.
    const std::string head = " 7 \r\n 8 \r\n" + one + "\r\n 1 \r\nLibro\r\n";
    EXPECT_EQ(machine.Read(scannerFile), head + std::string(20, '\0') + "\r\n");

    // The twenty bytes now contain a line end: 1 + 2 + 17. They have to be read by length, and
    // choosing the same text again must give them back unchanged.
    const std::string scanned = head + "\x01\r\n45678901234567890\r\n";
    machine.Write(scannerFile, scanned);
    Run(dopoScanner, "", "key l Enter Enter\n");
    EXPECT_EQ(Code(), scegliPerScanner);
    EXPECT_EQ(machine.Read(scannerFile), scanned);

    // The record's number must not outlive it, or the next scan would overwrite whatever takes its place.
    Run(scegliTesti, "", "key m Enter 2 Enter Enter c Enter Esc Esc\n");
    EXPECT_THAT(machine.Read(scannerFile), HasSubstr(one + "\r\n 0 \r\nLibro"));
}

} // namespace zelto::farmoldi
