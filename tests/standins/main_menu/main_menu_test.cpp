/*
 * Drives the main menu with scripted keys and checks what it says, which programs it starts, and
 * what it leaves on disk. Each test has a machine of its own, so a program installed or removed in
 * one does not affect another. The stub ESCITUTTO takes the place of programs that need only be
 * started and left, and it asks for a total exit.
 */
#include "tests/support/host.h"
#include "tests/support/machine.h"

#include <gmock/gmock.h>

namespace zelto::test {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsSupersetOf;

TEST(MainMenu, StartsEachProgramAndIsNotLeftByShiftEsc)
{
    Machine machine;
    // These four start and leave at once, so the script can go on in the menu without keys for
    // them.
    for (const char* name : {"FARMOLDI", "TOLVERNA", "REZADIVA", "REDAZI"})
        machine.Install(name, StubPath("ESCITUTTO"));

    const Transcript t =
        machine.Run({.script = "key Enter i Enter e Enter s Enter e e Enter g Enter Shift+Esc\n"
                               "key p Enter Esc v Enter Esc o Enter Esc\n"
                               "key Shift+Esc Ctrl+F8 Shift+Esc\nexpect Orològio.\nkey u Enter Esc Esc s"});
    EXPECT_TRUE(t.Ok()) << t;
    EXPECT_THAT(t.Lines("run"), IsSupersetOf({"FARMOLDI 3 C:\\TESTI\\", "TOLVERNA 0 C:\\ZELTO\\RUBRICA\\",
                                              "TOLVERNA 202 C:\\ZELTO\\RUBRICA\\", "REZADIVA 0", "REDAZI 0",
                                              "VUVOVED 18", "VUVOVED 155", "VUVOVED 152", "VUVOVED 702"}));
    // The stub's request for a total exit must not end the menu, which goes on to the last s and
    // ends with 0.
    EXPECT_EQ(t.lines.back(), "end 0");
    EXPECT_TRUE(machine.Exists("C:\\ZELTO\\RUBRICA"));
}

TEST(MainMenu, StaysWhereItWasWhenAProgramIsMissing)
{
    Machine machine;
    machine.Uninstall("REZADIVA");
    const Transcript t = machine.Run({.script = "key s Enter"});
    EXPECT_THAT(t.Said(), HasSubstr("Il programma: REZADIVA, non è installàto. menù principàle Stradàrio."));
}

TEST(MainMenu, AsAChildGoesBackUnasked)
{
    Machine machine;
    machine.Install("REDAZI", StubPath("ESCITUTTO"));
    const Transcript t =
        machine.Run({.script = "key Down Ctrl+F11 5 Enter r Enter\nexpect Importaziòne rubrìca."});
    // The entry expected at the end is the one Down had reached before the second menu was started
    // with code 1000.
    EXPECT_TRUE(t.Ok()) << t;
    EXPECT_THAT(t.Lines("run"), Contains("ZELTOMEN 1000 ZELTOMEN"));
}

TEST(MainMenu, LoadsNoTextsOverThoseThatAreWaiting)
{
    Machine machine;
    const Transcript t = machine.Run({.program = "ZELTOMEN",
                                      .code = 1000,
                                      .chain = "SWAP,FARMOLDI,ZELTOMEN,",
                                      .script = "key Enter\nexpect Ci sono già dei testi"});
    EXPECT_TRUE(t.Ok()) << t;
    // The single run is the menu's own, so choosing the entry started no other program.
    EXPECT_EQ(t.Lines("run").size(), 1U);
}

TEST(MainMenu, AsksBeforeLeavingEvenForAMacro)
{
    Machine machine;
    machine.Write("C:\\ZELTO\\DATI\\MACRO.DAT", "11\1\r\n");
    const Transcript t = machine.Run({.script = "key Ctrl+Shift+F3\nexpect Vuoi uscire\nkey s"});
    EXPECT_TRUE(t.Ok()) << t;
}

TEST(MainMenu, KeepsTheModemString)
{
    Machine machine;
    machine.Run({.script = "key m Enter Enter Up Enter Shift+Enter Enter Down Enter Enter Shift+Enter"});
    EXPECT_EQ(machine.Read("C:\\ZELTO\\DATI\\MODEM.DAT"), "ATS0=0M0L2X3&C1&D2\r\n");
}

} // namespace
} // namespace zelto::test
