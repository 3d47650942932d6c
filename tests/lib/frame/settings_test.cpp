/*
 * Checks what the settings file and the hand-over record do with incomplete content, failed writes
 * and a full round trip. The tests compare the bytes on the machine's disk, the values in the
 * globals config and consegna, and what was spoken. Files that the start must see are written
 * before AvviaProgramma, and later changes are picked up by an explicit load.
 */
#include "lib/frame/hand_over.h"
#include "lib/frame/settings.h"
#include "lib/frame/start_up.h"
#include "tests/support/machine.h"

#include <gmock/gmock.h>

namespace zelto {
namespace {

constexpr std::string_view fileConfig = "C:\\ZELTO\\DATI\\CONFIG.DAT";
const std::string dieciRighe = " 2 \r\n 1 \r\n 12 \r\n 4 \r\n 2 \r\n 17 \r\n 34 \r\n 0 \r\n07:30\r\n 15 \r\n";

TEST(Settings, TheLastFourLinesAreOptional)
{
    test::Machine machine;
    machine.Write(fileConfig, dieciRighe);
    machine.Attach();
    AvviaProgramma("PROVA");
    // The save completes the ten lines with the four defaults 80, 0, 0 and 0.
    SalvaConfig();
    EXPECT_EQ(machine.Read(fileConfig), dieciRighe + " 80 \r\n 0 \r\n 0 \r\n 0 \r\n");

    // Loading corrects some values: 60 is saved again as 80 and 2 as 1, while -70000, too large
    // for 16 bits, survives.
    machine.Write(fileConfig, dieciRighe + " 60 \r\n 0 \r\n-70000 \r\n 2 \r\n");
    CaricaConfig();
    SalvaConfig();
    EXPECT_EQ(machine.Read(fileConfig), dieciRighe + " 80 \r\n 0 \r\n-70000 \r\n 1 \r\n");
}

TEST(Settings, AShortFileStopsTheProgramAudibly)
{
    test::Machine machine;
    machine.Install("STAFFETTA", test::StubPath("STAFFETTA"));
    machine.Write(fileConfig, " 2 \r\n 1 \r\n");
    EXPECT_THAT(machine.Run({.program = "STAFFETTA"}).Said(), testing::HasSubstr("CONFIG.DAT"));
}

TEST(Settings, AFailedSaveIsToldAndKeepsTheOldFile)
{
    test::Machine machine;
    // The fault makes a write to a path containing CONFIG fail.
    machine.Attach({.faults = "write=1,path=CONFIG"});
    AvviaProgramma("PROVA");
    const std::string prima = machine.Read(fileConfig);
    config.volume = 3;
    SalvaConfig();
    EXPECT_EQ(machine.Read(fileConfig), prima);
    EXPECT_THAT(machine.TakeTranscript().Said(), testing::HasSubstr("salvàre le impostaziòni"));
}

TEST(HandOver, ATornRecordCountsAsAbsent)
{
    test::Machine machine;
    machine.Attach({.code = 5});
    AvviaProgramma("PROVA");
    // Only three lines of the record are there. Its 310 must not replace the code 5 that came with
    // the start.
    machine.Write("C:\\ZELTO\\DATI\\VARIAB.DAT", " 310 \r\n 0 \r\nMUSSARDI,\r\n");
    CaricaVariabili();
    EXPECT_EQ(consegna.codiceConsegna, 5);

    // Chosen to strain the format: a negative number, a line break, a trailing blank and control
    // bytes inside the strings.
    const StatoConsegna intera{1, -2, "A,B,", "riga\nunica ", "4␂15␁"_it, true, "11:00:00", true};
    consegna = intera;
    ASSERT_TRUE(SalvaVariabili());
    // Cleared first, so that the equality below can only come from the file.
    consegna = {};
    CaricaVariabili();
    EXPECT_EQ(consegna, intera);
}

} // namespace
} // namespace zelto
