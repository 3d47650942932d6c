// A newcomer's first start in a terminal that reports no key on its own, such as tmux. With no voice, the
// texts flow on the screen at once, and that is what the tests read.

#include "tests/support/eventually.h"
#include "tests/support/host.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <thread>

#include <gtest/gtest.h>

namespace zelto::test {
namespace {

using namespace std::chrono_literals;

std::string WithoutBlanks(std::string text)
{
    std::erase_if(text, [](char c) { return c == ' ' || c == '\n'; });
    return text;
}

class PlainTerminal : public testing::Test {
protected:
    void SetUp() override
    {
        const std::string start =
            "ZELTO_FAULTS=novoice SDL_AUDIODRIVER=dummy TERM=xterm \"$0\" --terminal --root "
            "\"$1\"; echo $? >\"$2\"";
        Tmux({"new-session", "-d", "-x", "80", "-y", "25", "sh", "-c", start, LauncherPath(), root_.Path(),
              statusFile_});
        ASSERT_TRUE(Shows("aspetta per qualche secondo, senza fare niente.")) << Screen();

        // A key while the voice speaks is only reproached, and a key before the signal is thrown away.
        for (int tries = 0; tries < 20 && !Shows("Hai due possibilità:", 1s); ++tries)
            Tmux({"send-keys", "Space"});
        ASSERT_TRUE(Shows("Decidi e premi.")) << Screen();
    }

    void TearDown() override { Tmux({"kill-server"}); }

    void Tmux(std::vector<std::string> arguments) const
    {
        arguments.insert(arguments.begin(), {"tmux", "-S", root_.Path() / "tmux"});
        HostProcess tmux(arguments);
        tmux.Finish();
    }

    std::string Screen() const
    {
        HostProcess capture({"tmux", "-S", root_.Path() / "tmux", "capture-pane", "-p"});
        capture.Finish();
        return capture.Output();
    }

    // Lines are cut at the last column, where a blank may stand on either side of the cut.
    bool Shows(const std::string& text, std::chrono::milliseconds within = 30s) const
    {
        const auto deadline = std::chrono::steady_clock::now() + within;
        while (WithoutBlanks(Screen()).find(WithoutBlanks(text)) == std::string::npos) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            std::this_thread::sleep_for(50ms);
        }
        return true;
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
};

TEST_F(PlainTerminal, TheWayToTheMainMenuIsNamedByTheKeysThatReachIt)
{
    EXPECT_TRUE(
        Shows("Se vuoi andare al programma, premerai, quando avrò finito di parlare, insieme i tasti: "
              "Control, cappa; lasciali, e premi: 2, e poi: Esc."))
        << Screen();
    Tmux({"send-keys", "C-k", "2", "Escape"});
    EXPECT_TRUE(Shows("Scelta di un testo da leggere")) << Screen();
    EXPECT_EQ(Data("ESERC.DAT"), " 0 \r\n 0 \r\n 0 \r\n");
}

TEST_F(PlainTerminal, EscAloneAsksBeforeItEndsTheFirstStart)
{
    Tmux({"send-keys", "Escape"});
    EXPECT_TRUE(Shows("Confermi di voler uscire dal programma?")) << Screen();
    EXPECT_EQ(Status(), std::nullopt);

    Tmux({"send-keys", "s"});
    EXPECT_TRUE(Eventually([&] { return Status().has_value(); })) << Screen();
    EXPECT_EQ(Status(), 0);
    EXPECT_EQ(Data("ESERC.DAT"), " 1 \r\n 0 \r\n 0 \r\n");
}

} // namespace
} // namespace zelto::test
