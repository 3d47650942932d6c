// ZELTO as a person meets it: from a fresh drive, in real time, under tmux as a plain terminal or under Xvfb
// as a window, with espeak-ng speaking into a recording. Beside the recording the launcher writes down what
// was really heard (docs/TESTING.md), and that is what the bench listens to.
#pragma once

#include "tests/consoles/tmux_terminal.h"
#include "tests/consoles/virtual_display.h"

#include <chrono>
#include <optional>

#include <gtest/gtest.h>

namespace zelto::test {

enum class LiveConsole { Terminal, Window };

// For tests that run in both: INSTANTIATE_TEST_SUITE_P(Consoles, T, bothConsoles, NameOfConsole).
inline const auto bothConsoles = testing::Values(LiveConsole::Terminal, LiveConsole::Window);
std::string NameOfConsole(const testing::TestParamInfo<LiveConsole>& console);

// One stretch given to the voice, and what became of it.
struct HeardStretch {
    enum class Fate { Whole, Cut, Unheard, Speaking };

    double from = 0; // seconds of the recording; for one never heard, when it was stopped
    double to = 0;   // where it ended or was cut
    Fate fate = Fate::Speaking;
    std::string cause; // of a cut: the key pressed before it, "-" for none, "end" for the run's end
    std::string text;
};

struct HeardKey {
    double at = 0;
    std::string name;
};

struct HeardTone {
    double from = 0;
    double to = 0;
};

struct Heard {
    std::vector<HeardStretch> stretches; // as they began, or were stopped unheard
    std::vector<HeardTone> tones;
    std::vector<HeardKey> keys;

    // The stretches that began, or were stopped, at this second of the recording or later.
    Heard Since(double second) const;

private:
    std::vector<HeardTone> Sounds(double now) const;

public:
    // The longest time from `second` on during which neither the voice nor a tone was heard, up to `now`.
    double LongestSilence(double second, double now) const;

    // From when on nothing has been heard: `now` while something sounds.
    double QuietSince(double now) const;

    // The stretches, tones and keys with their times, and each silence of more than a few seconds, as a
    // reader who must see what went wrong wants them.
    std::string Account(double now) const;
};

// Reads the record as the launcher writes it.
Heard ReadHeard(std::string_view record);

struct LiveStart {
    LiveConsole console = LiveConsole::Terminal;
    std::filesystem::path root;         // a fresh one where empty
    std::vector<std::string> arguments; // after --root and --record: more options, and a program
};

// A key, and what it must lead to.
struct LiveStep {
    std::string_view key;
    std::string_view heard;
};

class LiveBench {
public:
    // ZELTO as `zelto --root ROOT --record FILE [ARGUMENT...]` starts it, in the console.
    explicit LiveBench(const LiveStart& start);
    LiveBench(const LiveBench&) = delete;
    LiveBench& operator=(const LiveBench&) = delete;
    ~LiveBench();

    // A key or chord by its name in a script, made as a newcomer makes it on this console: in the terminal
    // with the substitutes, such as Ctrl+K and then c for a lone tap of Ctrl. As a person does, it waits
    // first until the voice has been silent for a second.
    void Press(std::string_view key) const;

    // The same at once, in the middle of what is being said.
    void Interrupt(std::string_view key) const { Send(key); }

    // Characters, each with its key, at once.
    void Type(std::string_view text) const;

    Heard Record() const;

    // How many seconds the recording has lasted so far: the time of the run.
    double Now() const;

    // Listens until a stretch holding the text has been heard to its end. It fails where that does not come
    // within the time; where, since `since`, a stretch was cut with no key pressed; or where the voice was
    // silent for longer than `silence`, from a key to the next stretch or between two.
    testing::AssertionResult Hears(std::string_view text, double since,
                                   std::chrono::seconds within = std::chrono::seconds(60),
                                   double silence = 4) const;

    // Listens until a stretch holding the text begins to be heard, for half a minute at most.
    bool Begins(std::string_view text, double since) const;

    // Presses the key and listens as Hears does, from the moment that it goes down.
    testing::AssertionResult Answers(std::string_view key, std::string_view text,
                                     std::chrono::seconds within = std::chrono::seconds(60),
                                     double silence = 4) const;

    // The same with no wait for the voice to fall silent: as one who answers the moment it stops.
    testing::AssertionResult AnswersAtOnce(std::string_view key, std::string_view text,
                                           std::chrono::seconds within = std::chrono::seconds(60),
                                           double silence = 4) const;

    // Answers each step in turn, up to the first that fails, which it names.
    testing::AssertionResult Walks(std::initializer_list<LiveStep> steps) const;

    // What the terminal shows, which is not read in a window: there the voice alone is listened to.
    bool InTerminal() const { return terminal_.has_value(); }
    bool Shows(const std::string& text) const { return terminal_ && terminal_->Shows(text); }
    std::string Screen() const { return terminal_ ? terminal_->Screen() : std::string(); }

    const std::filesystem::path& Root() const { return root_; }

    // The launcher's status, once it has ended.
    std::optional<int> Status() const;

private:
    void AwaitQuiet() const;
    void Send(std::string_view key) const;

    ScratchFolder folder_; // the recording, the record, the status and a fresh root
    std::filesystem::path root_;
    std::optional<VirtualDisplay> display_;
    std::optional<HostProcess> window_;
    std::optional<TmuxTerminal> terminal_;
};

} // namespace zelto::test
