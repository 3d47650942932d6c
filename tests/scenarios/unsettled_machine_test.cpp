// What a user hears when the machine is not as the settings expect: a synthesiser that is not there, settings
// that make no sense, a clock that passes midnight.

#include "platform/code_page.h"
#include "tests/scenarios/newcomer.h"
#include "tests/support/pty.h"

#include <gmock/gmock.h>

namespace zelto::test {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr std::string_view settingsFile = "C:\\ZELTO\\DATI\\CONFIG.DAT";
constexpr std::string_view notice =
    "non rispónde sulla pòrta seriàle 1. Intànto parlo con la voce del computer";

// Down to "Porte" in the main menu, and into the port set-up.
constexpr std::string_view toThePorts =
    "key Down\nkey Down\nkey Down\nkey Down\nkey Down\nkey Down\nkey Enter\n";

std::size_t Occurrences(std::string_view text, std::string_view part)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

class UnsettledMachine : public testing::Test {
protected:
    Newcomer machine;
};

TEST_F(UnsettledMachine, ASynthesiserThatCannotBeReachedLeavesTheResidentVoiceToSaySoOnce)
{
    for (const int device : {4, 5, 6, 7}) {
        machine.Configure({.device = device});
        const std::string settings = machine.Read(settingsFile);
        const Transcript run = machine.Start(std::string(toThePorts) + "key Esc\n");
        EXPECT_TRUE(run.Ok()) << run;
        EXPECT_EQ(Occurrences(run.Said(), notice), 1) << run;
        EXPECT_THAT(run.Said(),
                    HasSubstr("Porte, nel menù principàle. Una pòrta che manca va indicàta all'avvìo, "
                              "con l'opziòne: --com."));
        EXPECT_THAT(run.Said(), HasSubstr("menù principàle Testi.")) << run;
        EXPECT_THAT(run.Said(), HasSubstr("Mòdem.")) << "the port set-up speaks too\n" << run;
        EXPECT_EQ(machine.Read(settingsFile), settings) << device;
    }

    // Once it answers, the synthesiser speaks again.
    Pty line;
    const Transcript run = machine.Start("key Down\n", {"--com", line.AsPort(1)});
    EXPECT_THAT(run.Said(), Not(HasSubstr(notice)));
    EXPECT_THAT(line.Received(), HasSubstr("Importaziòne rubrìca"_it));
}

TEST_F(UnsettledMachine, ASynthesiserChosenFromTheInstalledOneIsStoodInForToo)
{
    machine.Configure({});
    machine.Write("C:\\ZELTO\\SINTVOCE.DAT", " 4 \r\n");
    // "Voce o schermo", then "Sintesi vocale".
    const Transcript run = machine.Start("key Up\nkey Up\nkey Up\nkey Enter\nkey Enter\n");
    EXPECT_TRUE(run.Ok()) << run;
    EXPECT_EQ(Occurrences(run.Said(), notice), 1) << run;
    EXPECT_THAT(run.Said(), HasSubstr("Attivata sintesi vocale MERUX 2.")) << run;
    EXPECT_THAT(machine.Read(settingsFile), testing::StartsWith(" 4 \r\n 1 \r\n"));
}

TEST_F(UnsettledMachine, DamagedSettingsWelcomeTheUserAnew)
{
    for (const std::string_view settings : {
             " 9 \r\n 1 \r\n 9 \r\n 10 \r\n 1 \r\n 49 \r\n 1 \r\n 1 \r\n\r\n 0 \r\n",
             "-1 \r\n 1 \r\n 9 \r\n 10 \r\n 1 \r\n 49 \r\n 1 \r\n 1 \r\n\r\n 0 \r\n",
             " 2 \r\nsì\r\n 9 \r\n 10 \r\n 1 \r\n 49 \r\n 1 \r\n 1 \r\n\r\n 0 \r\n",
             " 2 \r\n 1 \r\n 9 \r\n 10 \r\n 1 \r\n 49 \r\n 1 \r\n 1 \r\n\r\nmezz'ora\r\n",
             "Voce: 2\r\nAttiva: 1\r\n 9 \r\n 10 \r\n 1 \r\n 49 \r\n 1 \r\n 1 \r\n\r\n 0 \r\n",
         }) {
        machine.Write(settingsFile, settings);
        const Transcript run = machine.Start("");
        EXPECT_EQ(run.lines.at(0), "run REDAZI 0") << settings;
        EXPECT_THAT(run.Said(), HasSubstr("Benvenùto.")) << settings;
    }

    // Speech switched off by the user stays off.
    machine.Configure({.speech = 0});
    const Transcript silent = machine.Start("key Down\n");
    EXPECT_EQ(silent.lines.at(0), "run ZELTOMEN 0");
    EXPECT_EQ(silent.Said(), "");
}

TEST_F(UnsettledMachine, AnAlarmSetBeforeMidnightRingsWhenTheClockReachesIt)
{
    machine.Configure({.alarm = "00:10"});
    const Transcript run = machine.Start("wait 1500\n", {"--clock", "2024-03-05 23:50:00"});
    EXPECT_THAT(run.Said(), HasSubstr("Ore: 0, e 10.")) << run;
    EXPECT_THAT(run.Said(), Not(HasSubstr("Ore: 23"))) << run;
    EXPECT_THAT(run.Lines("tone"), Not(testing::IsEmpty()));

    // One a little earlier than now is past, and rings at once.
    machine.Configure({.alarm = "23:40"});
    EXPECT_THAT(machine.Start("wait 5\n", {"--clock", "2024-03-05 23:50:00"}).Said(),
                HasSubstr("Ore: 23, e 50."));
}

// What is said from the moment the alarm is set.
std::string SaidOnceSet(const Transcript& run)
{
    const std::string said = run.Said();
    const std::size_t set = said.find("Ora impostata:");
    return set == std::string::npos ? std::string() : said.substr(set);
}

TEST_F(UnsettledMachine, AnAlarmSetSomeMinutesAheadRingsWhenTheClockReachesItAndNotBefore)
{
    const struct {
        const char* clock;
        const char* keys;
        int seconds;
        const char* firstTold;
    } cases[] = {
        // 780 minutes from 20:00 come round to 09:00, a time earlier than now.
        {"2024-03-05 20:00:00", "Shift+F9 7 8 0 Enter Enter", 13 * 3600 + 30, "Ore: 9, e 0."},
        {"2024-03-05 23:50:00", "Shift+F9 2 0 Enter Enter", 1500, "Ore: 0, e 10."},
        {"2024-03-05 10:20:00", "Shift+F9 0 Enter Enter", 60, "Ore: 10, e 20."},
        // Typed, one a little earlier than now is past; one later today waits for its time.
        {"2024-03-05 10:20:00", "1 0 Enter 1 5 Enter Enter", 60, "Ore: 10, e 20."},
        {"2024-03-05 10:20:00", "1 2 Enter 3 0 Enter Enter", 3 * 3600, "Ore: 12, e 30."},
    };
    for (const auto& [clock, keys, seconds, firstTold] : cases) {
        machine.Configure({});
        const Transcript run = machine.Start("key Ctrl+F8\nkey " + std::string(keys) + "\nwait " +
                                                 std::to_string(seconds) + "\n",
                                             {"--clock", clock});
        const std::string said = SaidOnceSet(run);
        const std::size_t told = said.find("Ore: ");
        ASSERT_NE(told, std::string::npos) << run;
        EXPECT_EQ(said.substr(told, std::string_view(firstTold).size()), firstTold) << run;
    }
}

// From the main menu to the clock, which is put to that hour and minute.
std::string SetTheClock(std::string_view hour, std::string_view minute)
{
    return "wait 60\nkey Up\nkey Up\nkey Enter\nkey Del Del " + std::string(hour) + " Enter Del Del " +
           std::string(minute) + " Enter Enter\n";
}

TEST_F(UnsettledMachine, AClockPutBackLeavesTheAlarmAndTheSpokenTimeAhead)
{
    const struct {
        Settings settings;
        const char* hour;
        int seconds;
        const char* firstTold;
    } cases[] = {
        {{.alarm = "11:00"}, "8", 3 * 3600 + 30, "Ore: 11, e 0."},
        {{.timeInterval = 15}, "8", 16 * 60, "Ore: 8, e 15."},
        // Put forward past it, the alarm has come.
        {{.alarm = "11:00"}, "1 2", 30, "Ore: 12, e 0."},
    };
    for (const auto& [settings, hour, seconds, firstTold] : cases) {
        machine.Configure(settings);
        const Transcript run =
            machine.Start(SetTheClock(hour, "0") + "wait " + std::to_string(seconds) + "\n",
                          {"--clock", "2024-03-05 10:20:00"});
        const std::string said = SaidOnceSet(run);
        const std::size_t told = said.find("Ore: ");
        ASSERT_NE(told, std::string::npos) << run;
        EXPECT_EQ(said.substr(told, std::string_view(firstTold).size()), firstTold) << run;
    }
}

} // namespace
} // namespace zelto::test
