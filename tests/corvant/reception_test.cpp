/*
 * Runs the reception of a file over a serial line, with a pseudo-terminal in the place of the
 * port. Receive puts an old file in the folder, runs the program in the given mode and gives back
 * what the file then holds, while line plays the sender. Tests that act in the middle of a run use
 * a second thread, which waits for Begun. The last test draws the reception screen directly in the
 * test process.
 */
#include "corvant/reception/reception_screen.h"
#include "lib/frame/start_up.h"
#include "tests/corvant/fixture.h"
#include "tests/support/eventually.h"
#include "tests/support/pty.h"

#include <thread>

namespace zelto::corvant {
namespace {

using testing::HasSubstr;

constexpr std::string_view target = "C:\\DOC\\LETTERA.TXT";

// The user keeps still until the reception ends by itself.
const std::string silence = "wait 60\n";

class Reception : public Corvant {
protected:
    // Gives the file afterwards.
    std::string Receive(int mode, const std::string& script = {}, const std::string& faults = {})
    {
        machine.Write(target, "vecchio");
        Serve({.code = codice::corvant::riceviFile,
               .secondCode = mode,
               .argument = std::string(target),
               .script = script,
               .faults = faults,
               .options = {"--com", line.AsPort(1)}});
        // Exactly one entry may be left, whatever the outcome, so the working file beside the
        // target must be gone after success, Esc and errors alike. The empty braces make the end
        // iterator.
        const std::filesystem::directory_iterator folder(machine.HostPath("C:\\DOC"));
        EXPECT_EQ(std::distance(folder, {}), 1);
        return machine.Read(target);
    }

    // The new file beside the old one shows that the reception has begun.
    bool Begun() const
    {
        // While the folder cannot be opened, the error code makes the iterator an end iterator and
        // the count 0. Without it the constructor would throw in the helper thread and end the
        // whole test program.
        std::error_code notYet;
        return std::distance(std::filesystem::directory_iterator(machine.HostPath("C:\\DOC"), notYet), {}) >=
               2;
    }

    test::Pty line;
};

TEST_F(Reception, ImportsEveryByteValueOverSeveralBlocks)
{
    std::string sent;
    // The pattern moves on by one after 256 bytes: byte 256 is 1, not 0 again. A block that is
    // lost or repeated therefore does not look like its neighbour.
    for (int i = 0; i < 150'000; ++i)
        sent += static_cast<char>(i + i / 256);
    line.Send(sent);
    EXPECT_EQ(Serve({.code = codice::corvant::riceviTemporaneo,
                     .script = silence,
                     .options = {"--com", line.AsPort(1)}}),
              "C:\\TMP\\SERIALE.TMP");
    // Compared inside EXPECT_TRUE so that a failure does not print two strings of 150,000 bytes.
    EXPECT_TRUE(machine.Read("C:\\TMP\\SERIALE.TMP") == sent);
    EXPECT_THAT(transcript.Said(), HasSubstr("Riceziòne terminata, 150000 bàit"));
}

TEST_F(Reception, AppendsAcrossAPauseOfTheSender)
{
    line.Send(" nuo");
    // The second half comes two seconds after the reception has begun; both halves must still end
    // up in one file.
    const std::jthread sender([&] {
        test::Eventually([&] { return Begun(); });
        std::this_thread::sleep_for(std::chrono::seconds(2));
        line.Send("vo");
    });
    EXPECT_EQ(Receive(1, silence), "vecchio nuovo");
    EXPECT_EQ(secondCode, 0);
}

TEST_F(Reception, PutsTheNewBytesInFront)
{
    line.Send("nuovo ");
    EXPECT_EQ(Receive(2, silence), "nuovo vecchio");
}

TEST_F(Reception, EscLeavesTheFileAsItWas)
{
    // Esc is tried in both states, before the first byte and during the reception, and F1 proves
    // which state it is. Both give the second code 1, against 0 for a completed reception.
    EXPECT_EQ(
        Receive(3,
                "key F1\nexpect Attesa inizio\nkey F2\nexpect Rinuncia alla\nkey Esc\nexpect Interruziòne"),
        "vecchio");
    EXPECT_EQ(secondCode, 1);

    line.Send("nuovo");
    EXPECT_EQ(Receive(3, "during Riceziòne iniziata\nkey F1\nexpect Riceziòne in corso\nkey Esc"), "vecchio");
    EXPECT_EQ(secondCode, 1);
}

TEST_F(Reception, AFullDiskIsSpokenAndLeavesTheFileAsItWas)
{
    line.Send(std::string(70'000, 'x'));
    EXPECT_EQ(Receive(3, silence + "expect LETTERA", "full=1,path=LETTERA"), "vecchio");
    EXPECT_EQ(secondCode, 1);
}

TEST_F(Reception, ABrokenLineIsNotRetriedForEver)
{
    line.Send("nuovo");
    const std::jthread breaker([&] {
        test::Eventually([&] { return Begun(); });
        line.HangUp();
    });
    EXPECT_EQ(Receive(3, silence + "expect Il codice dell'errore è: 57"), "vecchio");
    EXPECT_EQ(secondCode, 1);
}

TEST_F(Reception, WithoutAPortTheUserMayRetryOrGiveUp)
{
    EXPECT_EQ(Serve({.code = codice::corvant::riceviTemporaneo,
                     .script = "key Enter\nexpect nessun dispositivo\nkey Esc"}),
              "");
    EXPECT_FALSE(machine.Exists("C:\\TMP\\SERIALE.TMP"));
}

TEST_F(Reception, EchoesLinesAndTabsAndScrolls)
{
    machine.Attach();
    AvviaProgramma("PROVA");
    SchermoRicezione screen("Titolo");
    // The text makes 24 lines for the 23 rows below the title, so persa scrolls away and ultima
    // ends on row 24. CR LF, CR alone and LF alone each end one line, the tab leads to column 9,
    // and the 81st x wraps.
    screen.Eco("persa\r\nuno\rdue\r\n\ttre\n" + std::string(81, 'x') + std::string(18, '\n') + "ultima");
    machine.Script("screen");
    const std::vector<std::string> rows = machine.TakeTranscript().Lines("row");
    ASSERT_EQ(rows.size(), 25U);
    EXPECT_THAT(rows[0], HasSubstr("Titolo"));
    EXPECT_THAT(std::vector(rows.begin() + 1, rows.begin() + 6),
                testing::ElementsAre("2 uno", "3 due", "4         tre", "5 " + std::string(80, 'x'), "6 x"));
    EXPECT_EQ(rows[23], "24 ultima");
}

} // namespace
} // namespace zelto::corvant
