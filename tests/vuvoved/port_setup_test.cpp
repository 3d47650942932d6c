/*
 * Runs the port setup of VUVOVED with two pseudo-terminals as COM 2 and COM 3 and a null device as
 * LPT 2, then compares the settings file it leaves. Every run starts from the same file contents.
 */
#include "tests/support/machine.h"
#include "tests/support/pty.h"

#include <gmock/gmock.h>

namespace zelto::test {
namespace {

using testing::HasSubstr;

constexpr char settings[] = "C:\\ZELTO\\DIVOR.DAT";
// The place of a line tells which device it belongs to. Serial lines hold port and speed,
// "3:14400" being COM 3 at 14400; the fifth holds the number of a parallel port.
constexpr char before[] = "1:300\r\n\r\n\r\n3:14400\r\n1\r\n";

class PortSetup : public testing::Test {
protected:
    // Gives the settings afterwards.
    std::string Configure(std::string device, std::string script, std::vector<std::string> options)
    {
        machine.Write(settings, before);
        heard = machine.Run(
            {.program = "VUVOVED", .code = 155, .argument = device, .script = script, .options = options});
        EXPECT_TRUE(heard.Ok()) << heard;
        return machine.Read(settings);
    }

    Machine machine;
    Pty second;
    Pty third;
    // Members are initialised in the order they are declared, so both terminals must stand above
    // this list, which asks them for their ports.
    const std::vector<std::string> ports{"--com",         second.AsPort(2), "--com",
                                         third.AsPort(3), "--lpt",          "2=/dev/null"};
    Transcript heard;
};

TEST_F(PortSetup, StoresThePortsByTheirOwnNumbers)
{
    // COM 2 is the first port present and LPT 2 the only one, yet both are stored as 2, not by
    // their place in the menu.
    EXPECT_EQ(Configure("", "key Space 6 Space 7 Space Enter Enter Enter F4 Enter Down Enter Enter", ports),
              "2:600\r\n\r\n\r\n3:9600\r\n2\r\n\r\n\r\n");
    EXPECT_THAT(heard.Said(), HasSubstr("porta seriale: COM 2."));
}

TEST_F(PortSetup, KeepsTheSettingsAfterEsc)
{
    EXPECT_EQ(Configure("", "key Esc", ports), before);
    EXPECT_EQ(Configure("", "key Space Down Space Enter Up Enter Enter Enter Esc", ports), before);
    // With a single device asked for, Esc keeps the values but the file is still filled up to
    // seven lines.
    EXPECT_EQ(Configure("5", "key Esc", ports), before + std::string("\r\n\r\n"));
}

TEST_F(PortSetup, SaysWhenThereIsNoPort)
{
    EXPECT_THAT(Configure("", "key Space Up Space Enter", {}), testing::StartsWith(before));
    EXPECT_THAT(heard.Said(), HasSubstr("nessuna porta seriàle per mòdem. Non c'è nessuna porta parallèla"));
}

TEST_F(PortSetup, FindsTheModem)
{
    second.AnswerLikeModem();
    EXPECT_THAT(Configure("4", "key Shift+F5 Enter Enter", ports), HasSubstr("\r\n2:9600\r\n"));
    EXPECT_THAT(heard.Said(), HasSubstr("Mòdem trovàto nella"));
    // The search ends at the first port that answers, so COM 3 is never written to.
    EXPECT_EQ(third.Received(), "");
}

TEST_F(PortSetup, AsksWhenNoModemAnswers)
{
    EXPECT_THAT(Configure("4", "key Shift+F5\nexpect Vuòi riprovàre?\nkey n Enter Enter", ports),
                HasSubstr("\r\n3:9600\r\n"));
    EXPECT_THAT(third.Received(), HasSubstr("AT"));
}

} // namespace
} // namespace zelto::test
