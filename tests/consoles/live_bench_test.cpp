// The bench itself: what it makes of the launcher's record, and ZELTO heard in both consoles.

#include "tests/consoles/live_bench.h"

namespace zelto::test {
namespace {

// One record holds every kind of line, so a change to how ReadHeard pairs a "say" with its
// "ended", "cut" or missing end shows in the account below.
TEST(HeardRecord, TellsTheStretchesTheKeysAndTheSilencesInTheirOrder)
{
    const Heard heard = ReadHeard("say 0.01 Benvenùto.\n"
                                  "ended 0.82\n"
                                  "tone 1.50 1.70\n"
                                  "key 5.10 Space\n"
                                  "say 5.12 Hai due possibilità:\n"
                                  "cut 6.00 Space\n"
                                  "unheard 6.00 Space Decìdi e premi.\n"
                                  "say 6.50 Pròva\n"
                                  "cut 7.00 -\n"
                                  "say 7.00 Il tasto\n");
    // Only the pause from 1.70 to 5.12 gets a line, 3.42 s long, and the key at 5.10 does not
    // break it, since a key is no sound. The shorter gaps, 0.82 to 1.50 and 6.00 to 6.50, are left
    // out.
    EXPECT_EQ(heard.Account(12), "   0.01 -   0.82 \"Benvenùto.\"\n"
                                 "   1.50 -   1.70 tone\n"
                                 "   1.70             3.42 s of silence\n"
                                 "   5.10          key Space\n"
                                 "   5.12 -   6.00 cut by Space: \"Hai due possibilità:\"\n"
                                 "   6.00        never heard, stopped by Space: \"Decìdi e premi.\"\n"
                                 "   6.50 -   7.00 cut by -: \"Pròva\"\n"
                                 "   7.00 -        still speaking: \"Il tasto\"\n");
    EXPECT_NEAR(heard.LongestSilence(0, 12), 3.42, 1e-9);
    // Counted from 5, the first silence has only 0.12 s left, so the gap from 6.00 to 6.50 wins.
    // The text begun at 7.00 has no end and counts as sound up to 12.
    EXPECT_NEAR(heard.LongestSilence(5, 12), 0.5, 1e-9);
    EXPECT_EQ(heard.Since(6).stretches.size(), 3);
    // A silence after the last sound runs to the end asked for: 9 - 2 = 7.
    EXPECT_DOUBLE_EQ(ReadHeard("say 1 a\nended 2\n").LongestSilence(0, 9), 7);
}

class LiveBenchIn : public testing::TestWithParam<LiveConsole> {};

TEST_P(LiveBenchIn, HearsTheWelcomeAndWhatASpaceBrings)
{
    const LiveBench bench({.console = GetParam()});
    ASSERT_TRUE(bench.Hears("aspètta per quàlche secòndo, sènza fare niènte.", 0));
    EXPECT_TRUE(bench.Answers("Space", "Hai due possibilità:"));
    // The first key recorded has to be this Space, so a stray key before it fails the test.
    EXPECT_EQ(bench.Record().keys.front().name, "Space");
}

INSTANTIATE_TEST_SUITE_P(Consoles, LiveBenchIn, bothConsoles, NameOfConsole);

} // namespace
} // namespace zelto::test
