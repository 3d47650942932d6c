/*
 * Checks the ring played as a row of pulse widths, from the table itself through the program that
 * plays it down to the interrupt step. A zero width ends a sample, and the bytes after it are not
 * played. The last test calls the interrupt step directly on a state of its own, so it needs no
 * machine; the one before it attaches the machine first, because it starts samples within the test
 * process.
 */
#include "platform/sound.h"
#include "players/squillo/pulse_timer.h"
#include "players/squillo/ring.h"
#include "tests/players/player_machine.h"

namespace zelto::squillo {
namespace {

using Squillo = test::PlayerTest;
using namespace testing;

TEST_F(Squillo, TheRingKeepsWithinItsBounds)
{
    std::vector<std::uint8_t> widths = GeneraSquillo();
    EXPECT_EQ(widths.back(), 0);
    // The end mark must go first, since the bounds below do not admit a zero.
    widths.pop_back();
    EXPECT_EQ(widths.size(), 11'264);
    EXPECT_THAT(widths, Each(AllOf(Ge(1), Le(60))));
    EXPECT_EQ(widths.front(), 29);
    EXPECT_EQ(widths.back(), 29);
}

TEST_F(Squillo, RingsToItsEndUnderBothNames)
{
    for (const char* name : {"SQUILLO", "ZEDA1.EXE"}) {
        Start({.program = name, .script = "screen"});
        EXPECT_THAT(transcript.Lines("end"), ElementsAre("0"));
        EXPECT_TRUE(Shows("SQUILLO"));
        // 9,178 widths last one second, as the next test shows, so 11,264 of them last 1.227.
        EXPECT_NEAR(heard.Length(), 1.227, 0.001);
        EXPECT_GT(heard.Decibels(), 65);
    }
}

TEST_F(Squillo, ASampleEndsAtItsZeroAndMayGoAtHalfSpeed)
{
    machine.Attach();
    std::vector<std::uint8_t> sample(20'000, 40);
    // The zero leaves 9,178 widths to play, one second; the 10,821 bytes behind it must not count.
    sample[9'178] = 0;
    AvviaCampione(sample);
    EXPECT_NEAR(platform::SoundQueued().count(), 1, 0.001);
    // At half speed the sample lasts 2 seconds, so 0.5 are left after sleeping 1.5. Were the first
    // sample still queued before it, 1.5 would be left.
    AvviaCampione(sample, Andatura::Lenta);
    platform::Sleep(platform::Seconds(1.5));
    EXPECT_NEAR(platform::SoundQueued().count(), 0.5, 0.001);

    // A sample that opens with its end mark is over as soon as it starts.
    sample.front() = 0;
    AvviaCampione(sample);
    EXPECT_TRUE(CampioneFinito());
}

TEST(PulseTimer, EachWidthGoesToTwoInterruptsAndTheEndGivesTheTimerItsPaceBack)
{
    struct Case {
        std::vector<std::uint8_t> sample;
        std::vector<int> pulses;
    };
    const std::vector<Case> cases = {
        {{10, 20, 0, 30}, {10, 10, 20, 20}},
        {{0, 10}, {}},
        {{7}, {7, 7}}, // no end mark: it ends with its bytes
    };
    for (const auto& [sample, pulses] : cases) {
        StatoCampione state{.campione = sample, .inCorso = true, .divisore = divisoreInRiproduzione};
        std::vector<int> heard;
        // One call stands for one interrupt. It returns the width to play, or nothing once the
        // sample has ended, and the timer keeps its fast pace until then.
        while (const auto width = ScattoCampione(state)) {
            heard.push_back(*width);
            EXPECT_EQ(state.divisore, divisoreInRiproduzione);
        }
        EXPECT_EQ(heard, pulses);
        EXPECT_EQ(state.suonati, 0);
        EXPECT_FALSE(state.inCorso);
        EXPECT_EQ(state.divisore, divisoreNormale);

        // The interrupts go on at the normal pace, playing nothing.
        EXPECT_FALSE(state.scattoVisto);
        // The call that found the end has left scattoVisto false; the first idle interrupt sets
        // it.
        EXPECT_EQ(ScattoCampione(state), std::nullopt);
        EXPECT_TRUE(state.scattoVisto);
        EXPECT_EQ(ScattoCampione(state), std::nullopt);
    }
}

} // namespace
} // namespace zelto::squillo
