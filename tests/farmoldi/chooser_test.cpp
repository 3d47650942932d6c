/*
 * Drives the chooser with scripted keys and checks what it hands back. Run starts it with a code,
 * a path and a script, whose "expect" steps check the screen on the way; afterwards the tests read
 * the answer, the list of loaded paths, the programs started and the files on the disk. Runs
 * within one test share a machine, so a later run finds the files that an earlier one renamed,
 * emptied or deleted, and their order matters. Programs such as FUSTALPE count as absent until the
 * test stubs them.
 */
#include "tests/farmoldi/fixture.h"

#include <filesystem>

namespace zelto::farmoldi {

namespace fs = std::filesystem;

// From the first menu, through the disk, to the menu of the starting folder.
const std::string intoFolder = "key Enter Enter\n";

TEST_F(Farmoldi, EscGivesEachCallerItsOwnAnswer)
{
    // Each row holds the code to start with, the code expected back and the argument expected
    // back. All of them start with the same path, so an empty answer shows that the path was
    // dropped, and one that it was handed back.
    const std::tuple<int, int, std::string> cases[] = {{scegliTesti, scegliTesti, one},
                                                       {dopoGestioneFile, scegliTesti, one},
                                                       {altroTesto, 307, ""},
                                                       {altroArchivio, 407, ""},
                                                       {scegliPerScanner, scegliPerScanner, ""},
                                                       {scegliCartella, 2, ""},
                                                       {scegliDatiDaImportare, 24, ""},
                                                       {scegliFileDaImportare, 304, ""},
                                                       {destinazioneBlocco, 305, ""},
                                                       {destinazioneArchivio, 405, ""},
                                                       {destinazioneTesto, 311, ""},
                                                       {dopoArchivi, scegliArchivi, one}};
    for (const auto& [code, answerCode, answer] : cases) {
        Run(code, one, "key Esc\n");
        EXPECT_EQ(Code(), answerCode) << code;
        EXPECT_EQ(Answer(), answer) << code;
    }
}

TEST_F(Farmoldi, ShiftEscLeavesFromTheDeepestDialogs)
{
    // Nothing is asserted here because Run itself fails when the script does not go through or the
    // program does not end with 0.
    Run(scegliTesti, one, intoFolder + "key m Enter Plus Shift+Esc\n");
    Run(destinazioneTesto, one, Directly(two) + "key Shift+Esc\n");
    Run(scegliTesti, "", "key m Enter Enter\n" + Directly(one) + "key Shift+Esc\n");
}

TEST_F(Farmoldi, LoadsTheRightFileOfALinuxFolder)
{
    const fs::path folder = machine.HostPath(R"(C:\)") / "I miei testi";
    fs::create_directory(folder);
    // Each file holds its own name, so the contents read at the end tell which file a path really
    // leads to, even for two names that differ only in case.
    for (const std::string name : {"nota.txt", "Nota.txt", "Perché no.txt"})
        test::WriteHostFile(folder / name, name);
    // The link leads to a text, but it must not be among the loaded files although the whole list
    // is selected.
    fs::create_symlink(machine.HostPath(one), folder / "link.txt");

    // The folders of the root are DOC, then this one; its whole list is selected.
    Run(scegliTesti, "", "key \\ Enter i Enter t Enter\n");
    EXPECT_THAT(transcript.Lines("run").back(), testing::StartsWith("MUSSARDI 3"));
    const std::vector<std::string> paths = LoadedPaths();

    // The list holds paths of the machine, not of the host, so the test attaches itself before it
    // reads them through the platform layer.
    Attach();
    std::vector<std::string> contents;
    for (const std::string& path : paths)
        contents.push_back(platform::ReadFile(path).ValueOr("?"));
    EXPECT_THAT(contents, testing::UnorderedElementsAre("nota.txt", "Nota.txt", "Perché no.txt"));
}

TEST_F(Farmoldi, RenamesAndDeletesTheRightFileOfALinuxFolder)
{
    const fs::path folder = machine.HostPath(R"(C:\DOC)");
    // The contents tell the two files apart. The typed name nota.txt first reaches Nota.txt, which
    // is why ALTRA.TXT holds "first" after the renaming. Only the protected nota.txt is then left,
    // so the same keys reach that one in the second run.
    test::WriteHostFile(folder / "Nota.txt", "first");
    test::WriteHostFile(folder / "nota.txt", "second");
    fs::permissions(folder / "nota.txt", fs::perms::owner_read);
    const std::string create = intoFolder + "key 1 0 Enter\n" + Typing("nota.txt");

    Run(destinazioneBlocco, one,
        create + "key 2 Enter\n" + Typing("uno.txt") + "expect è già esistente\nkey Enter\n" +
            Typing("altra.txt") + "expect per questa funziòne, non è installàto\nkey Esc\n");
    EXPECT_EQ(machine.Read(R"(C:\DOC\ALTRA.TXT)"), "first");
    EXPECT_EQ(machine.Read(one), "uno");

    Stub("PASTURNE");
    // The answer n leaves the protected file alone and the script must choose it again; only s
    // deletes it. The path is handed on to PASTURNE all the same, as the name of a file still to
    // be written.
    Run(destinazioneBlocco, one,
        create + "key 3 Enter\nexpect è protetto\nkey n\nkey Enter\n" + Typing("nota.txt") +
            "key 3 Enter s\n");
    EXPECT_FALSE(fs::exists(folder / "nota.txt"));
    EXPECT_EQ(transcript.Lines("run").back(), R"(PASTURNE 305 C:\DOC\NOTA.TXT)");
}

TEST_F(Farmoldi, SelectsByPatternByExtensionAndAfterSorting)
{
    machine.Write(R"(C:\DOC\LEGGIMI)", "x");
    const std::string files = intoFolder + "key m Enter\n";

    // The 24 is the total of the three texts, 3 + 8 + 13 bytes. With the one byte of LEGGIMI it
    // would be 25.
    Run(scegliTesti, one,
        files + "key Plus\n" + Typing("*.txt") +
            "expect Inseriti 3\nkey Shift+F6 Shift+F10\nexpect 24\nkey Enter\n");
    EXPECT_THAT(LoadedPaths(), ElementsAre(one, two, three));

    // Typing is not used because it would press Enter. Shift+F5 ends the field here, and what gets
    // loaded is LEGGIMI, the one file that the pattern does not match.
    Run(scegliTesti, one, files + "key Plus\ntype *.txt\nkey Shift+F5 Enter\n");
    EXPECT_THAT(LoadedPaths(), ElementsAre(R"(C:\DOC\LEGGIMI)"));

    Run(scegliTesti, one,
        intoFolder + "key 6 Enter F4\nexpect 3\nkey Enter Alt+B\nexpect 24\nkey Down Enter\n");
    EXPECT_THAT(LoadedPaths(), ElementsAre(three));
}

TEST_F(Farmoldi, OffersAllFilesOnlyWhereSeveralMayBeChosen)
{
    // The keys are the same in both runs, so only the code can make the difference in what is
    // offered.
    EXPECT_THAT(Run(scegliTesti, one, intoFolder + "key F7 Shift+Esc\n"), HasSubstr("Tutti i testi"));
    const std::string single = Run(destinazioneTesto, one, intoFolder + "key F7 Shift+Esc\n");
    EXPECT_THAT(single, HasSubstr("Menù testi completo"));
    EXPECT_THAT(single, Not(HasSubstr("Tutti i testi")));
}

TEST_F(Farmoldi, TheSystemsOwnFoldersKeepTheirNames)
{
    // The two ways lead to two different folders, and r, which renames a folder, must be refused
    // in both.
    for (const std::string way : {"z Enter", "z Enter Down Enter Enter"})
        Run(scegliCartella, "",
            intoFolder + "key Down Enter " + way + " r Enter\nexpect serve al programma\nkey Shift+Esc\n");
}

TEST_F(Farmoldi, ChoosesCreatesAndRenamesFolders)
{
    Run(scegliCartella, one,
        intoFolder + "key 1 2 Enter\n" + Typing("lettere") + "expect Non contiène nulla\nkey r Enter\n" +
            Typing("d:x") + "expect il disco non può essere cambiato\n" + Typing("??bis") +
            "key . 2 Enter 1\nwait 2\nkey Enter\n");
    EXPECT_EQ(Answer(), R"(C:\DOC\LEBIS\)");
    EXPECT_TRUE(fs::is_directory(machine.HostPath(R"(C:\DOC\LEBIS)")));

    machine.Write(R"(C:\DOC\RUBRICA.DAT)", "x");
    Run(scegliDatiDaImportare, one,
        intoFolder + "key Down\nexpect della rubrica in: C, DOC, conferma\nkey Enter\n");
    EXPECT_EQ(Answer(), R"(C:\DOC\RUBRICA.DAT)");
}

TEST_F(Farmoldi, ChecksEachArchiveOfAListAndRefusesImpossiblePaths)
{
    machine.Write(R"(C:\DOC\A.DBF)", "x");
    machine.Write(R"(C:\DOC\B.DBF)", "x");
    // The first two entries are refused, one for its drive and one for its extension, and the
    // field stays open for the next. The pattern then opens a list, where the asterisk selects
    // both files.
    Run(altroArchivio, "",
        Directly(R"(Z:\A)") + "expect non è vàlido\n" + Typing(R"(\DOC\A.DOC)") +
            "expect deve essere: DBF\n" + Typing(R"(\DOC\*.DBF)") + "key * Enter\n");
    const std::string archives = R"(C:\ZELTO\TEMP\ARCHVAR.TMP)";
    EXPECT_THAT(LoadedPaths(archives), ElementsAre(R"(C:\DOC\A.DBF)", R"(C:\DOC\B.DBF)"));
    EXPECT_EQ(ReadLoaded(archives).Slot(1).tipoTesto, TipoTesto::Database);
    EXPECT_EQ(ReadLoaded(archives).Slot(1).fileIndice, "");
}

TEST_F(Farmoldi, ImportsOnlyAFileThatHoldsSomething)
{
    machine.Write(R"(C:\DOC\VUOTO)", "");
    // Directly is repeated after each refusal because the program goes back to the menu, not to
    // the field.
    Run(scegliFileDaImportare, "",
        Directly(R"(\NO\A)") + "expect La cartèlla: C, NO, non esìste\n" + Directly(R"(\DOC\A)") +
            "expect non esìste\n" + Directly(R"(\DOC\VUOTO)") + "expect è vuòto\n" + Directly(two));
    EXPECT_EQ(Answer(), two);
}

TEST_F(Farmoldi, SavingAppendsOverwritesOrCreates)
{
    // Enter takes the first choice and leaves the file in place. The second choice, in the next
    // run, removes it before the path is handed back.
    Run(destinazioneTesto, one, Directly(two) + "key Enter\n");
    EXPECT_EQ(Answer(), two);
    EXPECT_TRUE(machine.Exists(two));

    Run(destinazioneTesto, one, Directly(two) + "key 2 Enter\n");
    EXPECT_EQ(Answer(), two);
    EXPECT_FALSE(machine.Exists(two));

    // Only the folders are made, after the question is answered with s. The file C itself is left
    // to the program that saves.
    Run(destinazioneTesto, one, Directly(R"(\A\B\C)") + "key s\n");
    EXPECT_EQ(Answer(), R"(C:\A\B\C)");
    EXPECT_TRUE(fs::is_directory(machine.HostPath(R"(C:\A\B)")));
}

TEST_F(Farmoldi, SavingNeverDeletesTheSourceNorHidesAFailedDeletion)
{
    // The source is given in small letters and without a backslash after the drive, yet it is the
    // same file as the destination. It must be recognised, so no question comes up, nothing is
    // deleted and the path returns as it was given.
    Run(destinazioneTesto, R"(c:doc\uno.txt)", Directly(one));
    EXPECT_EQ(Answer(), R"(c:doc\uno.txt)");
    EXPECT_EQ(machine.Read(one), "uno");

    const fs::path floppy = machine.AddDrive('A');
    machine.Write(R"(A:\X.TXT)", "x");
    // Without write permission on the folder the file in it cannot be deleted. The failure must be
    // shown and lead back to the choice, and leaving from there gives an empty answer.
    fs::permissions(floppy, fs::perms::owner_read | fs::perms::owner_exec);
    Run(destinazioneTesto, one,
        Directly(R"(A:\X.TXT)") +
            "key 2 Enter\nexpect protetto contro la scrittura\nkey Esc\nexpect Scègliere il\nkey Esc\n");
    EXPECT_EQ(Answer(), "");
    // The permission is given back because the contents of the folder could not be removed without
    // it.
    fs::permissions(floppy, fs::perms::owner_all);
}

TEST_F(Farmoldi, NoWayRoundLetsASaveDeleteItsSource)
{
    Run(destinazioneTesto, one, intoFolder + "key 1 0 Enter\n" + Typing("uno.txt"));
    EXPECT_EQ(Answer(), one);

    // The folder is renamed on the way, so the source now lies in C:\ALTRA while the argument
    // still names C:\DOC. Choosing it there must still count as choosing the source, and the
    // answer is the path that was handed over.
    Run(destinazioneTesto, one,
        intoFolder + "key 1 5 Enter\n" + Typing("altra") + "key 4 Enter\n" + Typing("uno.txt"));
    EXPECT_EQ(Answer(), one);
    EXPECT_EQ(machine.Read(R"(C:\ALTRA\UNO.TXT)"), "uno");
}

TEST_F(Farmoldi, OverwritingKeepsALongNameAndSparesANameInAnotherCase)
{
    const fs::path folder = machine.HostPath(R"(C:\DOC)");
    test::WriteHostFile(folder / "due.txt", "twin");
    // Here DUE.TXT is emptied and not removed, unlike in a folder without a twin. Once it was
    // gone, its path would lead to due.txt, and saving would overwrite the wrong file.
    Run(destinazioneTesto, one, Directly(two) + "key 2 Enter\n");
    EXPECT_EQ(Answer(), two);
    EXPECT_EQ(fs::file_size(folder / "DUE.TXT"), 0U);
    EXPECT_EQ(test::ReadHostFile(folder / "due.txt"), "twin");

    const fs::path letter = folder / "Lettera a Luca.txt";
    test::WriteHostFile(letter, "old");
    fs::permissions(letter, fs::perms::owner_read);
    // The pattern finds the long name without typing it. The file is emptied in place, even though
    // it was protected, so the long name survives.
    Run(destinazioneTesto, one, Directly(R"(\DOC\LET*.*)") + "key Enter 2 Enter\nexpect è protetto\nkey s\n");
    EXPECT_EQ(fs::file_size(letter), 0U);
}

TEST_F(Farmoldi, ASearchGivesAFileOnlyWhenItWasAnswered)
{
    const std::string search = intoFolder + "key 1 1 Enter\n";
    const std::string giveUp = "key Esc Esc Esc\n";
    machine.Write(R"(C:\TMP\FINDFILE.TMP)", "");
    EXPECT_THAT(Run(scegliTesti, one, search + giveUp), HasSubstr("per questa funziòne, non è installàto"));
    // The request is written even though the search program is absent: the drive letter, the rest
    // of the folder on a line of its own, then the options.
    EXPECT_EQ(machine.Read(R"(C:\TMP\FINDFILE.TMP)"), "C\r\n:\\DOC\r\n 2  1  0 \r\n");

    Stub("PIRANDE");
    Run(scegliTesti, one, search + giveUp);
    // An answer that begins with 1 and has no line end after the path must load nothing, just like
    // no answer at all.
    machine.Write(R"(C:\FOUND.TXT)", " 1 \r\n" + two + "123456789");
    Run(scegliTesti, one, search + giveUp);
    EXPECT_FALSE(machine.Exists(loadedList));

    // With 0 in the first line the path is taken up to the end of its line, without the trailing
    // space, and the characters after it are ignored.
    machine.Write(R"(C:\FOUND.TXT)", " 0 \r\n" + two + " \r\n3456789");
    Run(scegliTesti, one, search);
    EXPECT_THAT(LoadedPaths(), ElementsAre(two));
}

TEST_F(Farmoldi, TheFileManagerIsOfferedOnlyWhereComingBackLosesNothing)
{
    Stub("FUSTALPE");
    const std::string manage = intoFolder + "key m Enter Shift+F9\n";
    Run(scegliTesti, one, manage);
    EXPECT_EQ(transcript.Lines("run").back(), "FUSTALPE 30 " + two);
    // For these codes the manager must not start although it is installed, so the script can still
    // leave with Shift+Esc.
    for (const int code : {destinazioneTesto, altroTesto})
        Run(code, one, manage + "key Shift+Esc\n");
}

TEST_F(Farmoldi, AnAbsentProgramLeavesTheUserInTheMenuWithNothingChanged)
{
    EXPECT_THAT(Run(scegliTesti, one, intoFolder + "key m Enter Shift+F9 Enter\n"),
                HasSubstr("per questa funziòne, non è installàto"));
    // After the message the same menu still works, and Enter goes on to load the text.
    EXPECT_THAT(transcript.Lines("run").back(), testing::StartsWith("MUSSARDI 3"));

    EXPECT_THAT(Run(archiviIndicati, one, "key Esc\n"), HasSubstr("per questa funziòne, non è installàto"));
    EXPECT_FALSE(machine.Exists(R"(C:\ZELTO\TEMP\ARCHVAR.TMP)"));
    EXPECT_THAT(Run(scegliCartella, one, intoFolder + "key Shift+F8 Enter\n"),
                HasSubstr("per questa funziòne, non è installàto"));
    EXPECT_EQ(Answer(), R"(C:\DOC\)");
}

} // namespace zelto::farmoldi
