/*
 * Runs serial ports against a pseudo-terminal and printers against files and shell commands,
 * checking that bytes pass unchanged and that failures are reported. Serial tests attach the
 * machine in the fixture's constructor with the line mapped to port 2. Printer tests call Connect
 * themselves, because each needs its own destination or faults. Printer state carries over between
 * calls, so the order of calls within a test matters.
 */
#include "platform/printer.h"
#include "platform/serial.h"
#include "platform/wait.h"
#include "tests/support/eventually.h"
#include "tests/support/machine.h"
#include "tests/support/pty.h"

#include <csignal>
#include <numeric>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

namespace zelto::platform {
namespace {

using namespace std::chrono_literals;

std::string EveryByte()
{
    std::string bytes(256, '\0');
    // The counter is an int running from 0 to 255, so each byte value appears once.
    std::iota(bytes.begin(), bytes.end(), 0);
    return bytes;
}

class Serial : public testing::Test {
protected:
    Serial() { machine.Attach({.options = {"--com", line.AsPort(2)}}); }

    static std::string Receive(SerialPort& port, std::size_t count)
    {
        std::string bytes;
        // The deadline starts afresh for each chunk. A line silent for ten seconds ends the loop
        // with too few bytes, so the caller's comparison fails instead of hanging.
        while (bytes.size() < count &&
               Wait({.input = false, .port = &port, .deadline = Now() + 10s}) == Wake::Port)
            bytes += port.Read().value();
        return bytes;
    }

    test::Pty line;
    test::Machine machine;
};

TEST_F(Serial, OnlyAMappedPortOpens)
{
    EXPECT_TRUE(SerialPortExists(2));
    for (const int number : {0, 1, 10}) {
        EXPECT_FALSE(SerialPortExists(number));
        EXPECT_FALSE(SerialPort::Open(number, 9600));
    }
    EXPECT_FALSE(SerialPort::Open(2, 1234));
}

TEST_F(Serial, EveryBytePassesUntouchedBothWays)
{
    const host::Handle terminal(open(line.Path().c_str(), O_RDWR | O_NOCTTY));
    termios settings{};
    tcgetattr(terminal.Get(), &settings);
    // These settings would spoil binary data: carriage returns become line feeds, flow control
    // bytes are swallowed, line feeds gain a carriage return, and input is echoed and held back
    // until a line ends. Opening the port has to undo them all.
    settings.c_iflag |= ICRNL | IXON;
    settings.c_oflag |= OPOST | ONLCR;
    settings.c_lflag |= ICANON | ECHO;
    tcsetattr(terminal.Get(), TCSANOW, &settings);

    auto port = SerialPort::Open(2, 2400).value();
    tcgetattr(terminal.Get(), &settings);
    EXPECT_EQ(cfgetospeed(&settings), B2400);
    EXPECT_EQ(port.Read(), "");

    std::string bytes; // more than the line's buffers hold
    // Stops after 782 rounds, at 200,192 bytes.
    while (bytes.size() < 200'000)
        bytes += EveryByte();
    line.Send(bytes);
    // Comparing inside EXPECT_TRUE keeps a failure from printing both long strings.
    EXPECT_TRUE(Receive(port, bytes.size()) == bytes);
    EXPECT_EQ(port.Write(bytes), PortError::None);
    EXPECT_TRUE(line.TakeReceived() == bytes);

    line.AnswerLikeModem();
    EXPECT_EQ(port.Write("\rATZ\r"), PortError::None);
    // Ten bytes: four of echoed command and six of reply.
    EXPECT_EQ(Receive(port, 10), "ATZ\r\r\nOK\r\n");
}

TEST_F(Serial, AStalledLineTimesOutAndABrokenOneFails)
{
    line.Stall();
    auto port = SerialPort::Open(2, 9600).value();
    EXPECT_EQ(port.Write("a"), PortError::Timeout);
    line.Resume();
    EXPECT_EQ(port.Write("b"), PortError::None);
    // The byte that timed out must not turn up later, or a caller that retries would send it
    // twice.
    EXPECT_EQ(line.Received(), "b");

    line.HangUp();
    EXPECT_EQ(port.Write("c"), PortError::InputOutput);
    // A broken line gives nullopt, while one with nothing waiting gives an empty string.
    EXPECT_EQ(port.Read(), std::nullopt);
}

class Printers : public testing::Test {
protected:
    void Connect(const std::string& destination, const std::string& faults = "")
    {
        machine.Attach({.faults = faults, .options = {"--lpt", "1=" + destination}});
    }

    test::Machine machine;
    const std::string paper = machine.HostPath(R"(C:\CARTA)");
};

TEST_F(Printers, AFileIsAppendedToAndAnUnmappedPortFails)
{
    machine.Write(R"(C:\CARTA)", "prima");
    Connect(paper);
    EXPECT_EQ(AskPrinter(1).bits, 0x90);
    EXPECT_EQ(InitialisePrinter(1).bits, 0x90);
    EXPECT_EQ(SendToPrinter(1, EveryByte()).count, 256U);
    EXPECT_EQ(machine.Read(R"(C:\CARTA)"), "prima" + EveryByte());

    // Asking about an unmapped port gives a zero status. Initialising it or sending to it sets
    // 0x08.
    EXPECT_EQ(AskPrinter(2).bits, 0x00);
    EXPECT_EQ(InitialisePrinter(2).bits, 0x08);
    EXPECT_EQ(SendToPrinter(2, "x").status.bits, 0x08);
}

TEST_F(Printers, OneThatCannotBeReachedIsNotReady)
{
    Connect(paper + "/lp0");
    EXPECT_TRUE(AskPrinter(1).Failed());
    EXPECT_EQ(SendToPrinter(1, "x").count, 0U);
}

TEST_F(Printers, AnInjectedStatusComesAtItsByteAndPasses)
{
    // The fault strikes after four bytes and lasts for two calls. "abc" passes, "def" stops after
    // its "d", and AskPrinter uses up the second report. Sending the unaccepted "ef" then
    // completes the text with nothing lost or doubled.
    Connect(paper, "printer=20@4*2");
    EXPECT_FALSE(SendToPrinter(1, "abc").status.Failed());
    const Printed printed = SendToPrinter(1, "def");
    EXPECT_EQ(printed.count, 1U);
    EXPECT_TRUE(printed.status.OutOfPaper());
    EXPECT_TRUE(AskPrinter(1).OutOfPaper());
    EXPECT_EQ(SendToPrinter(1, "ef").count, 2U);
    EXPECT_EQ(machine.Read(R"(C:\CARTA)"), "abcdef");
}

TEST_F(Printers, ACommandGetsOneJobHoweverTheProgramEnds)
{
    // The command's cat returns when the writing end of its input is closed, so a line on paper
    // proves that the job has ended. The brackets show where each job begins and ends.
    Connect("|job=$(cat); echo \"[$job]\" >> '" + paper + "'");
    machine.Write(R"(C:\CARTA)", "");
    // None of these endings runs destructors. The last replaces the program but keeps the process
    // alive, so the job ends only if its pipe doesn't survive the exec.
    const std::array<void (*)(), 3> endings{[] { _exit(0); }, [] { raise(SIGKILL); },
                                            [] { execlp("sleep", "sleep", "60", nullptr); }};

    std::string expected;
    for (const auto end : endings) {
        const pid_t program = fork();
        if (program == 0) {
            InitialisePrinter(1);
            SendToPrinter(1, "uno ");
            // The text must reach the paper literally, not be expanded by the shell.
            SendToPrinter(1, "$(due)");
            end();
            // Reached if execlp fails, to keep the child from running on into the test.
            _exit(1);
        }
        expected += "[uno $(due)]\n";
        // Checked before the kill, so in the last case the job has to end while the process still
        // sleeps.
        EXPECT_TRUE(test::Eventually([&] { return machine.Read(R"(C:\CARTA)") == expected; })) << expected;
        kill(program, SIGKILL);
        waitpid(program, nullptr, 0);
    }
}

TEST_F(Printers, ACommandThatDiesIsAnErrorUntilThePrinterIsInitialised)
{
    Connect("|exit 1");
    // Far more than a pipe holds by default, so the send can't finish before the command's exit is
    // noticed.
    EXPECT_TRUE(SendToPrinter(1, std::string(2'000'000, 'x')).status.InputOutputError());
    EXPECT_TRUE(AskPrinter(1).Failed());
    // The error persists when asked about again, and initialising clears it.
    EXPECT_FALSE(InitialisePrinter(1).Failed());
}

} // namespace
} // namespace zelto::platform
