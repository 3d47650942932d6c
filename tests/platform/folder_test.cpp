#include "platform/folder.h"
#include "platform/host/names.h"
#include "platform/host/recent_names.h"
#include "tests/platform/disk_fixture.h"

#include <map>

#include <sys/stat.h>

namespace zelto::platform {
namespace {

namespace fs = std::filesystem;
using host::Alias;
using testing::ElementsAre;
using testing::IsEmpty;
using Folders = test::DiskFixture;
using Drives = test::DiskFixture;

std::pair<std::string, std::string> TwoNamesWithOneAlias()
{
    std::map<std::string, std::string> seen;
    for (std::uint64_t number = 0;; ++number) {
        const std::string name = "documento " + std::to_string(number * 2'654'435'761);
        if (const auto [first, isNew] = seen.emplace(Alias(name), name); !isNew)
            return {first->second, name};
    }
}

TEST_F(Folders, SearchesGiveTheKindsAskedForInNameOrder)
{
    for (const char* name : {"b.txt", "A-1.TXT", "A.TXT", "città.doc", "Dir/x", ".nascosto"})
        Put(name, "123");

    EXPECT_THAT(Names("A:*.*", {}), ElementsAre("A.TXT", "A-1.TXT", "B.TXT", "CITTÀ.DOC"_it));
    EXPECT_THAT(Names("A:*"), ElementsAre("DIR", Alias(".nascosto")));
    EXPECT_THAT(Names("a:cittÀ.*"_it), ElementsAre("CITTÀ.DOC"_it));
    EXPECT_THAT(Names("A:DIR", {.hidden = true}), IsEmpty());
    EXPECT_THAT(Names("A:*.ZIP"), IsEmpty());
    EXPECT_EQ(Search(R"(A:MANCA\*.*)").Error(), DosError::PathNotFound);
    EXPECT_EQ(Find("A:B.TXT")->size, 3);
    EXPECT_EQ(Find(R"(A:DIR\)")->attributes.ToByte(), 0x10);
    EXPECT_EQ(Find(R"(A:\)")->attributes.ToByte(), 0x10);
    EXPECT_EQ(Find("A:.nascosto")->attributes.ToByte(), 0x22);
}

TEST_F(Folders, EveryListedNameOpensItsOwnFile)
{
    const std::vector<std::string> names{"nota.txt",    "Nota.txt", "nota.TXT", "Però sì.txt",
                                         "però sì.txt", "日本.txt", "\xE8.txt", "aux",
                                         "a\\b",        "fine.",    "fine"};
    for (const std::string& name : names)
        Put("Miei testi/" + name, name);

    const std::string folder = "A:\\" + Alias("Miei testi") + '\\';
    std::vector<std::string> opened;
    for (const std::string& name : Names(folder + "*.*"))
        opened.push_back(Contents(folder + name));
    EXPECT_THAT(opened, testing::UnorderedElementsAreArray(names));

    EXPECT_EQ(Contents(R"(A:MIEI TESTI\nota.txt)"), "Nota.txt");
    EXPECT_EQ(Contents("A:miei testi\\però sì.txt"_it), "però sì.txt");
    EXPECT_EQ(Contents("A:miei testi\\PERÒ SÌ.TXT"_it), "Però sì.txt");

    // A list that stored the alias still reaches the same document once its rivals have gone.
    fs::remove(floppy / "Miei testi/Nota.txt");
    fs::remove(floppy / "Miei testi/nota.TXT");
    EXPECT_EQ(Contents(folder + Alias("nota.txt")), "nota.txt");
}

TEST_F(Folders, ASharedAliasOpensNeitherName)
{
    const auto [first, second] = TwoNamesWithOneAlias();
    Put(first, "1");
    Put(second, "2");
    Put("nome lungo");
    Put(Alias("nome lungo"));

    for (const std::string& alias : {Alias(first), Alias("nome lungo")}) {
        EXPECT_EQ(ReadFile("A:" + alias).Error(), DosError::AccessDenied);
        EXPECT_EQ(ReplaceFile("A:" + alias, "").Error(), DosError::AccessDenied);
        EXPECT_EQ(DeleteFile("A:" + alias).Error(), DosError::AccessDenied);
    }
    EXPECT_EQ(Contents("A:" + second), "2");
}

TEST_F(Folders, WhatIsRememberedOfALargeFolderNeverGivesAWrongAnswer)
{
    const auto [first, second] = TwoNamesWithOneAlias();
    for (std::size_t number = 0; number < host::largeFolder; ++number)
        Put("foglio " + std::to_string(number), std::to_string(number));
    Put(first);
    Put(second);
    Put("altra/foglio 8", "altro");

    EXPECT_EQ(Contents("A:" + Alias("foglio 7")), "7");
    EXPECT_EQ(Contents("A:ALTRA\\" + Alias("foglio 8")), "altro");
    EXPECT_EQ(DeleteFile("A:" + Alias(first)).Error(), DosError::AccessDenied);
    EXPECT_TRUE(DeleteFile("A:" + Alias("foglio 8")));
    EXPECT_EQ(Find("A:" + Alias("foglio 8")).Error(), DosError::FileNotFound);
    Put("foglio nuovo", "nuovo");
    EXPECT_EQ(Contents("A:" + Alias("foglio nuovo")), "nuovo");
}

TEST_F(Folders, NothingLeadsOutOfTheDrive)
{
    machine.Write(R"(C:\FUORI\SEGRETO)", "segreto");
    const fs::path outside = machine.HostPath(R"(C:\FUORI)");
    fs::create_directory_symlink(outside, floppy / "DIR");
    fs::create_symlink(outside / "SEGRETO", floppy / "FILE");
    fs::create_symlink(outside / "NUOVO", floppy / "VUOTO");
    mkfifo((floppy / "TUBO").c_str(), S_IRWXU);

    EXPECT_THAT(Names("A:*.*"), IsEmpty());
    EXPECT_EQ(Search(R"(A:\..\*.*)").Error(), DosError::PathNotFound);
    EXPECT_EQ(ReadFile(R"(A:DIR\SEGRETO)").Error(), DosError::PathNotFound);
    for (const char* path : {"A:FILE", "A:VUOTO", "A:TUBO"}) {
        EXPECT_EQ(ReadFile(path).Error(), DosError::FileNotFound) << path;
        EXPECT_EQ(DeleteFile(path).Error(), DosError::FileNotFound) << path;
        EXPECT_EQ(File::Open(path, OpenMode::Create).Error(), DosError::AccessDenied) << path;
        EXPECT_EQ(ReplaceFile(path, "").Error(), DosError::AccessDenied) << path;
    }
    EXPECT_EQ(machine.Read(R"(C:\FUORI\SEGRETO)"), "segreto");
}

TEST_F(Folders, RenameNeverReplacesAndAMoveKeepsTheLongName)
{
    Put("uno.txt", "1");
    Put("due.txt", "2");
    Put("Nome lungo.txt");
    ASSERT_TRUE(MakeFolder("A:dir"));

    EXPECT_EQ(Rename("A:UNO.TXT", "A:DUE.TXT").Error(), DosError::AccessDenied);
    EXPECT_EQ(Rename("A:UNO.TXT", "C:UNO.TXT").Error(), DosError::NotSameDevice);
    EXPECT_EQ(Rename("A:DIR", R"(A:DIR\DENTRO)").Error(), DosError::AccessDenied);
    EXPECT_TRUE(Rename("A:UNO.TXT", "A:tre.txt"));
    EXPECT_TRUE(Rename("A:" + Alias("Nome lungo.txt"), "A:DIR\\" + Alias("Nome lungo.txt")));
    EXPECT_THAT(HostNames(), ElementsAre("DIR", "TRE.TXT", "due.txt"));
    EXPECT_THAT(HostNames("DIR"), ElementsAre("Nome lungo.txt"));
}

TEST_F(Folders, RenameOverKeepsTheNameOfWhatItReplacesAndSparesAProtectedFile)
{
    Put("uno.txt", "1");
    Put("due.txt", "22");
    ASSERT_TRUE(SetAttributes("A:DUE.TXT", {.readOnly = true}));
    EXPECT_EQ(RenameOver("A:UNO.TXT", "A:DUE.TXT").Error(), DosError::AccessDenied);

    ASSERT_TRUE(SetAttributes("A:DUE.TXT", {}));
    EXPECT_TRUE(RenameOver("A:UNO.TXT", "A:TRE.TXT"));
    EXPECT_TRUE(RenameOver("A:TRE.TXT", "A:DUE.TXT"));
    EXPECT_THAT(HostNames(), ElementsAre("due.txt"));
    EXPECT_EQ(Find("A:DUE.TXT")->size, 1);
}

TEST_F(Folders, OnlyWhatIsUnprotectedOrEmptyIsDeleted)
{
    Put("DIR/FILE");
    ASSERT_TRUE(SetAttributes(R"(A:DIR\FILE)", {.readOnly = true}));
    EXPECT_TRUE(Find(R"(A:DIR\FILE)")->attributes.readOnly);
    EXPECT_EQ(DeleteFile(R"(A:DIR\FILE)").Error(), DosError::AccessDenied);
    EXPECT_EQ(DeleteFile("A:DIR").Error(), DosError::AccessDenied);
    EXPECT_EQ(RemoveFolder("A:DIR").Error(), DosError::AccessDenied);
    EXPECT_EQ(MakeFolder("A:dir").Error(), DosError::AccessDenied);

    EXPECT_TRUE(SetAttributes(R"(A:DIR\FILE)", {}));
    EXPECT_TRUE(DeleteFile(R"(A:DIR\FILE)"));
    EXPECT_TRUE(RemoveFolder(R"(A:DIR\)"));
    EXPECT_EQ(RemoveFolder(R"(A:\)").Error(), DosError::AccessDenied);
}

TEST_F(Folders, EverySpellingHasOneCanonicalPath)
{
    Put("Miei testi/nota.txt");
    const std::string folder = "A:\\" + Alias("Miei testi");

    EXPECT_EQ(*CanonicalPath(R"(a:miei testi\x\..\nota.txt)"), folder + R"(\NOTA.TXT)");
    EXPECT_EQ(*CanonicalPath(R"(a:miei testi\manca\le*.t*)"), folder + R"(\MANCA\LE??????.T??)");
    EXPECT_EQ(*CanonicalPath("a:"), R"(A:\)");
    EXPECT_FALSE(CanonicalPath("A:a|b"));
    EXPECT_TRUE(IsSamePlace(R"(A:miei testi\NOTA.TXT)", folder + R"(\nota.txt)"));
    EXPECT_FALSE(IsSamePlace(folder, folder + R"(\nota.txt)"));
    EXPECT_FALSE(IsSamePlace("A:MANCA", "A:MANCA"));
}

TEST_F(Drives, EachKeepsItsCurrentFolderEvenThroughARename)
{
    Put("uno/due/file", "x");
    ASSERT_TRUE(SetCurrentFolder(R"(a:uno\due)"));
    EXPECT_EQ(SetCurrentFolder("A:FILE").Error(), DosError::PathNotFound);
    EXPECT_EQ(CurrentDrive(), 'C');
    EXPECT_EQ(*CurrentFolder('C'), "");
    EXPECT_EQ(SetCurrentDrive('Q').Error(), DosError::InvalidDrive);
    ASSERT_TRUE(SetCurrentDrive('a'));

    ASSERT_TRUE(Rename(R"(\UNO)", R"(\TRE)"));
    EXPECT_EQ(*CurrentFolder('A'), R"(TRE\DUE)");
    EXPECT_TRUE(DeleteFile("FILE"));
    EXPECT_EQ(RemoveFolder(R"(\TRE\DUE)").Error(), DosError::AccessDenied);
}

TEST_F(Drives, CriticalStatesGiveEachCallItsOwnNumber)
{
    using enum DosError;
    const struct {
        const char* name;
        DosError (*call)();
        DosError writeProtected;
        DosError notReady;
    } cases[] = {
        {"read", [] { return ReadFile("A:X").Error(); }, None, Critical},
        {"update", [] { return File::Open("A:X", OpenMode::Update).Error(); }, AccessDenied, Critical},
        {"empty", [] { return File::Open("A:X", OpenMode::Create).Error(); }, Critical, Critical},
        {"replace", [] { return ReplaceFile("A:Y", "").Error(); }, Critical, Critical},
        {"make folder", [] { return MakeFolder("A:D").Error(); }, Critical, Critical},
        {"label", [] { return SetVolumeLabel('A', "X").Error(); }, Critical, Critical},
        {"search", [] { return Search("A:*.*").Error(); }, None, PathNotFound},
        {"delete", [] { return DeleteFile("A:X").Error(); }, FileNotFound, PathNotFound},
        {"attributes", [] { return SetAttributes("A:X", {}).Error(); }, FileNotFound, PathNotFound},
        {"rename", [] { return Rename("A:X", "A:Y").Error(); }, AccessDenied, PathNotFound},
    };
    const auto recorded = [](CriticalCode code) {
        const auto record = TakeCriticalError();
        return record && record->drive == 'A' && record->code == code;
    };

    Put("X");
    fs::permissions(floppy, fs::perms::owner_read | fs::perms::owner_exec);
    for (const auto& each : cases) {
        EXPECT_EQ(each.call(), each.writeProtected) << each.name;
        EXPECT_EQ(recorded(CriticalCode::WriteProtected), each.writeProtected != None) << each.name;
    }

    fs::permissions(floppy, fs::perms::owner_all);
    fs::remove_all(floppy);
    EXPECT_EQ(KindOfDrive('A'), DriveKind::Removable);
    for (const auto& each : cases) {
        EXPECT_EQ(each.call(), each.notReady) << each.name;
        EXPECT_TRUE(recorded(CriticalCode::NotReady)) << each.name;
    }
    EXPECT_FALSE(TakeCriticalError());
}

TEST_F(Drives, TheLabelIsKeptOutOfSight)
{
    EXPECT_EQ(ReadVolume('A')->label, "");
    ASSERT_TRUE(SetVolumeLabel('A', "Città e paesi"_it));
    EXPECT_EQ(ReadVolume('A')->label, "Città e pae"_it);
    EXPECT_THAT(Names("A:*.*"), IsEmpty());
    EXPECT_FALSE(Find("A:" + HostNames().at(0)));
    EXPECT_NE(ReadVolume('A')->serialNumber, ReadVolume('C')->serialNumber);
}

} // namespace
} // namespace zelto::platform
