// A newcomer's first minutes, in real time, in a terminal and in a window: the welcome, the choice and the
// first steps of the course, and the voice lesson for one who waits at the welcome. Each key is pressed once
// its invitation has been heard to the end, as a person would.

#include "tests/consoles/live_bench.h"
#include "tests/support/eventually.h"

namespace zelto::test {
namespace {

using namespace std::chrono_literals;

constexpr std::string_view endOfWelcome = "aspètta per quàlche secòndo, sènza fare niènte.";

class TheCourse : public testing::TestWithParam<LiveConsole> {};

TEST_P(TheCourse, LeadsFromTheWelcomeThroughItsFirstFiveExercises)
{
    const LiveBench bench({.console = GetParam()});
    ASSERT_TRUE(bench.Hears(endOfWelcome, 0));
    ASSERT_TRUE(bench.Walks({{"Space", "Decìdi e premi."},
                             {"Space", "Prova a prémere il tasto: Alt."},
                             {"Alt", "Fai così anche adesso:"},
                             {"Space", "Poi premi il tasto: Esc."},
                             {"Esc", "Prova a prèmere la barra spaziatrice."},
                             {"Space", "barra spaziatrice."},
                             {"Space", "Prova a prèmere i tasti per interròmpere le esercitazioni."}}));
}

// The welcome waits 12 seconds for a key, and the instructions 15.
TEST_P(TheCourse, TeachesTheVoiceKeysToOneWhoWaits)
{
    const LiveBench bench({.console = GetParam()});
    ASSERT_TRUE(bench.Hears(endOfWelcome, 0));
    const double since = bench.Now();
    ASSERT_TRUE(bench.Hears("Le istruziòni sono le seguènti:", since, 60s, 14));
    ASSERT_TRUE(bench.Hears("ripètere le istruziòni, prèmi il tàsto: F 2, oppùre", since, 90s, 14));
    ASSERT_TRUE(bench.Hears("Il tasto: Còntrol, si trova", since, 90s, 17));
    ASSERT_TRUE(bench.Hears("Pròva a prèmerlo.", since, 90s, 17));
    ASSERT_TRUE(bench.Walks({{"Ctrl", "Pròva a prèmerlo."}, {"Shift", "Pròva a prèmerlo."}}));
}

// Told to press a key once the voice has finished, a newcomer may do so at once, in the pause that follows.
TEST_P(TheCourse, TakesTheKeyTypedAsSoonAsTheWelcomeAndTheChoiceEnd)
{
    const LiveBench bench({.console = GetParam()});
    ASSERT_TRUE(bench.Hears(endOfWelcome, 0));
    ASSERT_TRUE(bench.AnswersAtOnce("Space", "premerài un altro tasto qualsìasi."));
    EXPECT_TRUE(bench.AnswersAtOnce("Space", "Prova a prémere il tasto: Alt."));
}

// There a key that is no answer does nothing, and the signal still tells that the wait has begun.
TEST_P(TheCourse, TakesTheKeyTypedAsSoonAsTheVoiceInstructionsEnd)
{
    constexpr std::string_view endOfInstructions = "quéllo che ti ho detto, férmati";
    const LiveBench bench({.console = GetParam()});
    ASSERT_TRUE(bench.Hears(endOfWelcome, 0));
    ASSERT_TRUE(bench.Hears("ripètere le istruziòni, prèmi il tàsto: F 2, oppùre", bench.Now(), 90s, 14));
    ASSERT_TRUE(bench.AnswersAtOnce("F2", "Per diminuìre la velocità"));
    ASSERT_TRUE(bench.Hears(endOfInstructions, bench.Now()));

    const double space = bench.Now();
    bench.Interrupt("Space");
    ASSERT_TRUE(Eventually([&] { return bench.Now() > space + 2; }));
    EXPECT_FALSE(bench.Record().Since(space).tones.empty()) << bench.Record().Account(bench.Now());

    ASSERT_TRUE(bench.Answers("F2", endOfInstructions, 90s));
    EXPECT_TRUE(bench.AnswersAtOnce("Enter", "Di nuòvo, benvenùto."));
}

INSTANTIATE_TEST_SUITE_P(Consoles, TheCourse, bothConsoles, NameOfConsole);

} // namespace
} // namespace zelto::test
