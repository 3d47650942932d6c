/*
 * Runs the launcher in a tmux terminal or on a virtual display, sends it keys and judges its
 * answers by two files that grow as it runs. The length of heard.wav is the clock, and
 * heard.wav.txt tells what was heard at which second of it. Record parses that text afresh at each
 * call into a Heard, whose methods work out silences and the account shown on failure. An exchange
 * takes the time first, then sends the key, then polls in Hears until the text is complete or
 * something has gone wrong.
 */
#include "tests/consoles/live_bench.h"

#include "platform/frame.h"
#include "tests/consoles/course_keys.h"
#include "tests/support/eventually.h"

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <thread>

#include <sys/wait.h>

namespace zelto::test {

namespace {

using namespace std::chrono_literals;

// A silence this long is told in an account.
constexpr double silenceTold = 3;

constexpr std::size_t wavHeader = 44;
// Now takes the header off the size of the file and divides the rest by this: 4044 bytes are 1000
// frames.
constexpr std::size_t frameBytes = 4;

// Padded to seven places, so that the times stand in a column in an account: 3.5 becomes three
// blanks and 3.50.
std::string Seconds(double seconds)
{
    std::array<char, 16> text{};
    std::snprintf(text.data(), text.size(), "%7.2f", seconds);
    return text.data();
}

// Null for a name that is not in the table, such as a plain letter; Send then uses the name
// itself.
const CourseKey* Course(std::string_view name)
{
    const auto* key = std::ranges::find(courseKeys, name, &CourseKey::name);
    return key == courseKeys.end() ? nullptr : key;
}

// tmux's name for a byte that it would otherwise take for one of its own.
std::vector<std::string> InHexadecimal(std::string_view bytes)
{
    std::vector<std::string> keys{"-H"};
    // The bytes are taken as unsigned, since a negative char would be widened to an int and print
    // as ffffffc3 instead of c3. F1 becomes -H 1b 4f 50.
    for (const unsigned char byte : bytes) {
        std::array<char, 4> hex{};
        std::snprintf(hex.data(), hex.size(), "%02x", byte);
        keys.emplace_back(hex.data());
    }
    return keys;
}

} // namespace

std::string NameOfConsole(const testing::TestParamInfo<LiveConsole>& console)
{
    return console.param == LiveConsole::Terminal ? "Terminal" : "Window";
}

Heard Heard::Since(double second) const
{
    Heard since;
    std::ranges::copy_if(stretches, std::back_inserter(since.stretches),
                         [&](const HeardStretch& stretch) { return stretch.from >= second; });
    // Tones are chosen by their end and stretches by their start: a tone still sounding at
    // `second` is kept, while a stretch begun earlier is left out and cannot pass for an answer to
    // a later key.
    std::ranges::copy_if(tones, std::back_inserter(since.tones),
                         [&](const HeardTone& tone) { return tone.to >= second; });
    std::ranges::copy_if(keys, std::back_inserter(since.keys),
                         [&](const HeardKey& key) { return key.at >= second; });
    return since;
}

// Each stretch and each tone, by their start; they overlap where a tone comes in the middle of a stretch.
std::vector<HeardTone> Heard::Sounds(double now) const
{
    std::vector<HeardTone> sounds = tones;
    for (const HeardStretch& stretch : stretches) {
        // An unheard stretch made no sound and must not break a silence. One still being spoken
        // has no end yet, so it lasts until `now`.
        if (stretch.fate != HeardStretch::Fate::Unheard)
            sounds.push_back({stretch.from, stretch.fate == HeardStretch::Fate::Speaking ? now : stretch.to});
    }
    std::ranges::sort(sounds, {}, &HeardTone::from);
    return sounds;
}

// With second 10, now 21 and sounds at 8-12, 11-13 and 18-20, the gaps are -2, -1 and 5, then 1 up
// to now, so the result is 5. The maximum kept in quietSince stops a short sound inside a longer
// one from moving the end of the sound back.
double Heard::LongestSilence(double second, double now) const
{
    double longest = 0;
    double quietSince = second;
    for (const HeardTone& sound : Sounds(now)) {
        if (sound.to < second)
            continue;
        longest = std::max(longest, sound.from - quietSince);
        quietSince = std::max(quietSince, sound.to);
    }
    return std::max(longest, now - quietSince);
}

// Gives 0 when nothing has been heard at all, so the silence then counts from the start of the
// recording.
double Heard::QuietSince(double now) const
{
    double quietSince = 0;
    for (const HeardTone& sound : Sounds(now))
        quietSince = std::max(quietSince, sound.to);
    return quietSince;
}

std::string Heard::Account(double now) const
{
    std::vector<std::pair<double, std::string>> lines;
    for (const HeardStretch& stretch : stretches) {
        const std::string said = " \"" + stretch.text + '"';
        const std::string end = " -" + Seconds(stretch.to);
        switch (stretch.fate) {
        case HeardStretch::Fate::Unheard:
            lines.emplace_back(stretch.from, "        never heard, stopped by " + stretch.cause + ':' + said);
            break;
        case HeardStretch::Fate::Speaking:
            lines.emplace_back(stretch.from, " -        still speaking:" + said);
            break;
        case HeardStretch::Fate::Whole:
            lines.emplace_back(stretch.from, end + said);
            break;
        case HeardStretch::Fate::Cut:
            lines.emplace_back(stretch.from, end + " cut by " + stretch.cause + ':' + said);
            break;
        }
    }
    for (const HeardTone& tone : tones)
        lines.emplace_back(tone.from, " -" + Seconds(tone.to) + " tone");
    for (const HeardKey& key : keys)
        lines.emplace_back(key.at, "          key " + key.name);

    // The same walk over the sounds as in LongestSilence, but each long gap gets its own line,
    // placed at the second where the silence begins.
    double quietSince = 0;
    for (const HeardTone& sound : Sounds(now)) {
        if (sound.from - quietSince > silenceTold)
            lines.emplace_back(quietSince, "          " + Seconds(sound.from - quietSince) + " s of silence");
        quietSince = std::max(quietSince, sound.to);
    }
    if (now - quietSince > silenceTold)
        lines.emplace_back(quietSince, "          " + Seconds(now - quietSince) + " s of silence, up to now");
    // The lines were gathered kind by kind. A stable sort puts them in order of time and keeps
    // that order of kinds where times are equal.
    std::ranges::stable_sort(lines, {}, &std::pair<double, std::string>::first);

    std::string account;
    for (const auto& [at, line] : lines)
        account += Seconds(at) + line + '\n';
    return account;
}

// Each line holds a kind, a second and the rest. After "say 4.0 Hello", the line "cut 5.5 Esc"
// turns that stretch into one from 4.0 to 5.5, cut by Esc. Lines of another kind are passed over.
Heard ReadHeard(std::string_view record)
{
    Heard heard;
    std::istringstream lines{std::string(record)};
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string kind;
        double at = 0;
        words >> kind >> at;
        std::string rest;
        std::getline(words >> std::ws, rest);
        // Looked up again for each line, because adding a stretch may move the vector's elements.
        // An end or a cut counts only while the last stretch is still being spoken.
        HeardStretch* last = heard.stretches.empty() ? nullptr : &heard.stretches.back();
        const bool speaking = last && last->fate == HeardStretch::Fate::Speaking;
        if (kind == "say") {
            heard.stretches.push_back({.from = at, .to = at, .text = rest});
        } else if (kind == "ended" && speaking) {
            last->to = at;
            last->fate = HeardStretch::Fate::Whole;
        } else if (kind == "cut" && speaking) {
            last->to = at;
            last->fate = HeardStretch::Fate::Cut;
            last->cause = rest;
        } else if (kind == "unheard") {
            // The first word is the cause and the remainder the text: "F1 Good morning" gives F1
            // and "Good morning". With no blank, all of it is the cause and the text stays empty.
            const std::size_t blank = rest.find(' ');
            heard.stretches.push_back({.from = at,
                                       .to = at,
                                       .fate = HeardStretch::Fate::Unheard,
                                       .cause = rest.substr(0, blank),
                                       .text = blank == std::string::npos ? "" : rest.substr(blank + 1)});
        } else if (kind == "tone") {
            // A tone with no second time keeps its start as its end, and so has no length.
            double to = at;
            words.clear();
            std::istringstream(rest) >> to;
            heard.tones.push_back({at, to});
        } else if (kind == "key") {
            heard.keys.push_back({at, rest});
        }
    }
    return heard;
}

LiveBench::LiveBench(const LiveStart& start)
    : root_(start.root.empty() ? folder_.Path() / "root" : start.root)
{
    const std::filesystem::path recording = folder_.Path() / "heard.wav";
    const bool window = start.console == LiveConsole::Window;
    std::vector<std::string> command{
        LauncherPath(), window ? "--window" : "--terminal", "--root", root_, "--record", recording};
    // These go last, because a program to run has to follow the launcher's own options.
    command.insert(command.end(), start.arguments.begin(), start.arguments.end());

    if (!window) {
        // The shell keeps the status, which tmux would lose with the pane.
        command.insert(command.begin(), {folder_.Path() / "status"});
        // The path put in front arrives as $0, and the launcher with its arguments as "$@", which
        // keeps paths with blanks whole. The status is written only after the launcher ends, so
        // until then Status finds none.
        terminal_.emplace(R"(status="$0"; TERM=xterm "$@"; echo $? >"$status")", command);
    } else {
        // The display has to exist before the launcher starts, since its variables tell the
        // launcher where to open the window.
        display_.emplace();
        window_.emplace(command, display_->Variables());
        display_->Focus();
    }
    // The first stretch tells that ZELTO has started.
    Eventually([&] { return !ReadHostFile(recording.string() + ".txt").empty(); });
}

// Members go in reverse order of declaration: the terminal or the window's process first, then the
// display, and the folder last, when nothing that uses it is left.
LiveBench::~LiveBench() = default;

// The second of silence is measured in the recording, not on the wall clock. During speech
// QuietSince returns `now`, so the difference is 0. If the voice does not rest within the time
// that Eventually allows, this returns all the same.
void LiveBench::AwaitQuiet() const
{
    Eventually([&] {
        const double now = Now();
        return now - Record().QuietSince(now) >= 1;
    });
}

void LiveBench::Press(std::string_view key) const
{
    AwaitQuiet();
    Send(key);
}

// Ctrl+F5 goes to the terminal as the bytes 0b 32 1b 5b 31 35 7e, and to the window as the chord
// 37+71. A name outside the table is passed on as it stands.
void LiveBench::Send(std::string_view key) const
{
    const CourseKey* course = Course(key);
    if (terminal_)
        terminal_->Send(InHexadecimal(course ? course->terminal : key));
    else
        display_->Run("xdotool " + Chord(course ? course->window : key));
}

// The text is not looked up among the course's keys: "Up" types a U and a p.
void LiveBench::Type(std::string_view text) const
{
    if (terminal_)
        terminal_->Send(InHexadecimal(text));
    else
        display_->Run("xdotool type --delay 50 '" + std::string(text) + "'");
}

Heard LiveBench::Record() const
{
    return ReadHeard(ReadHostFile(folder_.Path() / "heard.wav.txt"));
}

double LiveBench::Now() const
{
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(folder_.Path() / "heard.wav", error);
    // Before the header is complete the time is 0; the subtraction is unsigned and would otherwise
    // wrap round to a huge length.
    return error || size < wavHeader ? 0 : platform::DurationOf((size - wavHeader) / frameBytes).count();
}

testing::AssertionResult LiveBench::Hears(std::string_view text, double since, std::chrono::seconds within,
                                          double silence) const
{
    const auto deadline = std::chrono::steady_clock::now() + within;
    for (;; std::this_thread::sleep_for(100ms)) {
        // The clock is read before the record. The other way round, a stretch begun between the
        // two readings would be counted as silence.
        const double now = Now();
        const Heard all = Record();
        const Heard heard = all.Since(since);
        const auto fault = [&](const std::string& what) {
            return testing::AssertionFailure()
                   << what << ", since " << Seconds(since) << " s. All that was heard:\n"
                   << Record().Account(now);
        };
        // The faults are looked for before the text, so an answer heard whole does not hide a cut
        // or a long silence that came before it. A stretch stopped unheard counts here too, if its
        // cause is "-".
        if (const auto cut = std::ranges::find(heard.stretches, "-", &HeardStretch::cause);
            cut != heard.stretches.end())
            return fault("\"" + cut->text + "\" was cut with no key pressed");
        // A stretch that began a moment before `since` is still heard after it.
        if (const double longest = all.LongestSilence(since, now); longest > silence)
            return fault("the voice was silent for " + std::to_string(longest) + " s");
        const bool whole = std::ranges::any_of(heard.stretches, [&](const HeardStretch& stretch) {
            return stretch.fate == HeardStretch::Fate::Whole && stretch.text.find(text) != std::string::npos;
        });
        if (whole)
            return testing::AssertionSuccess();
        // Tested after the search, so that a text completed just at the deadline still counts.
        // Status is tested for being there, not for its value: an end with status 0 stops the wait
        // as well.
        if (std::chrono::steady_clock::now() > deadline || Status())
            return fault("\"" + std::string(text) + "\" was never heard to its end");
    }
}

// A stretch still being spoken or cut later is enough, unlike in Hears, so a test can interrupt it
// in the middle.
bool LiveBench::Begins(std::string_view text, double since) const
{
    return Eventually([&] {
        return std::ranges::any_of(Record().Since(since).stretches, [&](const HeardStretch& stretch) {
            return stretch.fate != HeardStretch::Fate::Unheard &&
                   stretch.text.find(text) != std::string::npos;
        });
    });
}

testing::AssertionResult LiveBench::Answers(std::string_view key, std::string_view text,
                                            std::chrono::seconds within, double silence) const
{
    AwaitQuiet();
    return AnswersAtOnce(key, text, within, silence);
}

testing::AssertionResult LiveBench::AnswersAtOnce(std::string_view key, std::string_view text,
                                                  std::chrono::seconds within, double silence) const
{
    // Taken before the key goes out, so that the launcher's delay in answering counts as silence
    // and no early stretch is missed.
    const double since = Now();
    Send(key);
    return Hears(text, since, within, silence);
}

testing::AssertionResult LiveBench::Walks(std::initializer_list<LiveStep> steps) const
{
    for (const LiveStep& step : steps) {
        // Answers waits for quiet before each key, so whatever else the last step set off is
        // spoken out before the next begins.
        if (testing::AssertionResult answer = Answers(step.key, step.heard); !answer)
            return testing::AssertionFailure() << "after " << step.key << ": " << answer.message();
    }
    return testing::AssertionSuccess();
}

std::optional<int> LiveBench::Status() const
{
    if (window_) {
        siginfo_t ending{};
        // WNOHANG returns at once and leaves si_pid at 0 while the process runs. WNOWAIT leaves an
        // ended process to be waited for again, so the status can be asked for repeatedly.
        waitid(P_PID, window_->Id(), &ending, WEXITED | WNOHANG | WNOWAIT);
        if (ending.si_pid == 0)
            return std::nullopt;
        // An end by a signal is told as a shell tells it, to match the terminal's status: signal
        // 11 gives 139.
        return ending.si_code == CLD_EXITED ? ending.si_status : 128 + ending.si_status;
    }
    const std::string status = ReadHostFile(folder_.Path() / "status");
    return status.empty() ? std::nullopt : std::optional(std::stoi(status));
}

} // namespace zelto::test
