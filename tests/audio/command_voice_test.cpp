/*
 * Checks how command strings set the voice and which keys may interrupt speech. SendToCommandVoice
 * takes both commands and text to say, and the modes and settings it is given last from one call
 * to the next. A scripted Machine supplies the keys, tied to the word being spoken.
 */
#include "platform/command_voice.h"
#include "platform/keyboard.h"
#include "platform/voice.h"
#include "platform/wait.h"
#include "tests/support/machine.h"

#include <gmock/gmock.h>

namespace zelto::platform {
namespace {

constexpr std::string_view longText = "Una frase abbastanza lunga da poter essere interrotta";

TEST(CommandVoice, CommandsGiveTheVoicesOfTheOtherDriver)
{
    // The rows build on one another, sharing one machine: "GM20" moves the volume from -28 to 18
    // and leaves the other four values as the row before set them. The last two rows change
    // nothing.
    const std::vector<std::pair<std::string_view, VoiceSettings>> cases = {
        {"<* E GM-26 *>", {5, 100, -3, -28, 0}},
        {"<* E AM0 VM-90 AP6 AA6 VP6 *>", {10, 50, 1, -28, 1}},
        {"<* E GM20 *>", {10, 50, 1, 18, 1}},
        {"<* E AM+8 VM102 AP6 AA1 *>", {4, 200, 6, 18, 3}},
        {"<* E AM13 VM-1 AP3 AA0 VP0 *>", {2, 88, 30, 18, 4}},
        {"<* E AM-3 VM16 AP4 AA1 *>", {5, 101, -3, 18, 0}},
        {"<* B OFF *>", {5, 101, -3, 18, 0}},
        {"", {5, 101, -3, 18, 0}},
    };
    test::Machine machine;
    machine.Attach();
    for (const auto& [command, voice] : cases) {
        SendToCommandVoice(command);
        EXPECT_EQ(CurrentVoice(), voice) << command;
    }
    EXPECT_EQ(machine.TakeTranscript().Said(), "");
}

TEST(CommandVoice, OnlyTheAllowedKeysStopItAndTheyStayInTheQueue)
{
    struct Case {
        std::string_view mode;
        std::string key;
        SpeechOutcome outcome;
        bool keyLeft;
    };
    for (const Case& c : {Case{"<* T ALL *>", "a", SpeechOutcome::StoppedByKey, true},
                          {"<* T ALL *>", "Esc", SpeechOutcome::StoppedByEsc, true},
                          {"<* T ON *>", "a", SpeechOutcome::Finished, false},
                          {"<* T ON *>", "Esc", SpeechOutcome::StoppedByEsc, true},
                          {"<* T OFF *>", "Esc", SpeechOutcome::Finished, true}}) {
        SCOPED_TRACE(std::string(c.mode) + c.key);
        // A new machine for each case, so no key is left over from the one before.
        test::Machine machine;
        machine.Attach({.script = "during lunga\nkey " + c.key});
        SendToCommandVoice(c.mode);
        EXPECT_EQ(SendToCommandVoice(longText), c.outcome);
        EXPECT_FALSE(SpeechPosition());
        EXPECT_EQ(PeekKey().has_value(), c.keyLeft);
    }
}

TEST(CommandVoice, AnUnreadTapNeitherStopsItNorHidesTheKeyBehind)
{
    test::Machine machine;
    // The tap of Ctrl is already waiting when the first text starts, and "a" arrives behind it
    // during the second.
    machine.Attach({.script = "key Ctrl\nduring seconda\nkey a"});
    Wait();
    SendToCommandVoice("<* T ALL *>");
    EXPECT_EQ(SendToCommandVoice(longText), SpeechOutcome::Finished);
    EXPECT_EQ(SendToCommandVoice("La seconda frase"), SpeechOutcome::StoppedByKey);
    // Takes the tap, which is still first in the queue, and so shows Ctrl as held.
    PollKey();
    EXPECT_TRUE(CurrentModifiers().Ctrl());
}

} // namespace
} // namespace zelto::platform
