// From the main menu, in real time, in a terminal and in a window: what a user who has just been welcomed
// does first, and one who already knows the menus.

#include "tests/consoles/live_bench.h"
#include "tests/scenarios/newcomer.h"

#include <gmock/gmock.h>

namespace zelto::test {
namespace {

class FromTheMainMenu : public testing::TestWithParam<LiveConsole> {
protected:
    LiveBench Start(std::vector<std::string> arguments = {}) const
    {
        return LiveBench({.console = GetParam(), .root = machine.HostPath("C:\\"), .arguments = arguments});
    }

    Newcomer machine;
};

TEST_P(FromTheMainMenu, ATextIsChosenReadAndPrintedToAFile)
{
    const ScratchFolder paper;
    const LiveBench bench = Start({"--lpt", "1=" + (paper.Path() / "job").string()});
    ASSERT_TRUE(bench.Hears("1, Testi.", 0));
    ASSERT_TRUE(bench.Walks({{"Enter", "1, Scèlta guidata."},
                             {"Enter", "2, C."},
                             {"Enter", "Unico testo: BENVENUT,TXT."},
                             {"Enter", "2, Lettùra."},
                             {"Enter", "Benvenuto in Zelto."}}));
    ASSERT_TRUE(bench.Begins("", bench.Now()));
    bench.Interrupt("Esc");
    ASSERT_TRUE(bench.Hears("2, Lettùra.", bench.Now()));

    // The first digit waits for another.
    bench.Press("1");
    ASSERT_TRUE(bench.Walks({{"1", "11, Stàmpa."},
                             {"Enter", "1, Configuraziòne stàmpa."},
                             {"Down", "2, Esecuziòne stàmpa."},
                             {"Enter", "78."},
                             {"Enter", "1, Giustificàto."},
                             {"Enter", "1, Nessùn riéntro."},
                             {"Enter", "Stàmpa effettuàta."}}));
    EXPECT_THAT(ReadHostFile(paper.Path() / "job"), testing::HasSubstr("Benvenuto in Zelto."));
}

// The main menu hands over to the next program while it confirms the choice, and the key typed then acts
// there once; so does a character typed during the introduction of a menu, where other keys are dropped.
// Of two typed together then, the second comes as the next menu begins, and acts after the first.
TEST_P(FromTheMainMenu, KeysTypedAheadAreKeptAcrossAHandOver)
{
    const LiveBench bench = Start();
    ASSERT_TRUE(bench.Hears("1, Testi.", 0));
    const double since = bench.Now();
    bench.Press("Enter");
    ASSERT_TRUE(bench.Begins("Hai scèlto: Testi.", since));
    bench.Interrupt("3");
    ASSERT_TRUE(bench.Hears("3, Lista testi.", since));

    ASSERT_TRUE(bench.Answers("Esc", "1, Testi."));
    const double again = bench.Now();
    bench.Press("Enter");
    ASSERT_TRUE(bench.Begins("Ti trovi in un menù intitolato: tipo di scèlta del testo.", again));
    bench.Interrupt("2");
    ASSERT_TRUE(bench.Hears("2, Scèlta diretta.", again));

    ASSERT_TRUE(bench.Answers("Esc", "1, Testi."));
    const double together = bench.Now();
    bench.Press("Enter");
    ASSERT_TRUE(bench.Begins("Hai scèlto: Testi.", together));
    bench.Type("23");
    EXPECT_TRUE(bench.Begins("3, Lista testi.", together));
}

INSTANTIATE_TEST_SUITE_P(Consoles, FromTheMainMenu, bothConsoles, NameOfConsole);

} // namespace
} // namespace zelto::test
