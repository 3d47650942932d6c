// Keys that a user types together as one menu leads to the next, in real time, where each arrives while the
// other is still being read.

#include "tests/consoles/live_bench.h"
#include "tests/scenarios/newcomer.h"

namespace zelto::test {
namespace {

class AMenuIntroduction : public testing::TestWithParam<LiveConsole> {};

// The first key cuts the choice short and reaches the next menu; the second comes while that menu begins, and
// must not be thrown away with what was typed before it.
TEST_P(AMenuIntroduction, LosesNoneOfTwoKeysTypedTogether)
{
    const Newcomer machine;
    const LiveBench bench({.console = GetParam(), .root = machine.HostPath("C:\\")});
    ASSERT_TRUE(bench.Hears("1, Testi.", 0));
    const double since = bench.Now();
    bench.Press("Enter");
    ASSERT_TRUE(bench.Begins("Hai scèlto: Testi.", since));
    bench.Type("23");
    EXPECT_TRUE(bench.Begins("3, Lista testi.", since));
}

INSTANTIATE_TEST_SUITE_P(Consoles, AMenuIntroduction, bothConsoles, NameOfConsole);

} // namespace
} // namespace zelto::test
