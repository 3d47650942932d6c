// A newcomer's first start in a terminal that reports no key on its own, such as tmux. With no voice, the
// texts flow on the screen at once, and that is what the tests read.

#include "tests/consoles/tmux_terminal.h"
#include "tests/support/eventually.h"

#include <optional>

#include <gtest/gtest.h>

namespace zelto::test {
namespace {

using namespace std::chrono_literals;

class PlainTerminal : public testing::Test {
protected:
    void SetUp() override
    {
        const std::string start =
            "ZELTO_FAULTS=novoice SDL_AUDIODRIVER=dummy TERM=xterm \"$0\" --terminal --root "
            "\"$1\"; echo $? >\"$2\"";
        terminal_.emplace(start, std::vector<std::string>{LauncherPath(), root_.Path(), statusFile_});
        ASSERT_TRUE(Shows("aspetta per qualche secondo, senza fare niente.")) << Screen();

        // A key while the voice speaks is only reproached, and a key before the signal is thrown away.
        for (int tries = 0; tries < 20 && !Shows("Hai due possibilità:", 1s); ++tries)
            terminal_->Send({"Space"});
        ASSERT_TRUE(Shows("Decidi e premi.")) << Screen();
    }

    std::string Screen() const { return terminal_->Screen(); }

    bool Shows(const std::string& text, std::chrono::milliseconds within = 30s) const
    {
        return terminal_->Shows(text, within);
    }

    std::optional<int> Status() const
    {
        const std::string status = ReadHostFile(statusFile_);
        return status.empty() ? std::nullopt : std::optional(std::stoi(status));
    }

    std::string Data(std::string_view name) const
    {
        return ReadHostFile(root_.Path() / "ZELTO" / "DATI" / name);
    }

    ScratchFolder root_;
    std::filesystem::path statusFile_ = root_.Path() / "status";
    std::optional<TmuxTerminal> terminal_;
};

TEST_F(PlainTerminal, TheWayToTheMainMenuIsNamedByTheKeysThatReachIt)
{
    EXPECT_TRUE(
        Shows("Se vuoi andare al programma, premerai, quando avrò finito di parlare, insieme i tasti: "
              "Control, cappa; lasciali, e premi: 2, e poi: Esc."))
        << Screen();
    terminal_->Send({"C-k", "2", "Escape"});
    EXPECT_TRUE(Shows("Scelta di un testo da leggere")) << Screen();
    EXPECT_EQ(Data("ESERC.DAT"), " 0 \r\n 0 \r\n 0 \r\n");
}

TEST_F(PlainTerminal, EscAloneAsksBeforeItEndsTheFirstStart)
{
    terminal_->Send({"Escape"});
    EXPECT_TRUE(Shows("Confermi di voler uscire dal programma?")) << Screen();
    EXPECT_EQ(Status(), std::nullopt);

    terminal_->Send({"s"});
    EXPECT_TRUE(Eventually([&] { return Status().has_value(); })) << Screen();
    EXPECT_EQ(Status(), 0);
    EXPECT_EQ(Data("ESERC.DAT"), " 1 \r\n 0 \r\n 0 \r\n");
}

} // namespace
} // namespace zelto::test
