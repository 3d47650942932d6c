#include "tests/hard_use/random_user.h"

#include "launcher/errors.h"
#include "launcher/script/script_loop.h"
#include "launcher/server.h"
#include "lib/files/lines.h"
#include "lib/frame/settings.h"
#include "lib/text/strings.h"
#include "platform/code_page.h"
#include "tests/support/attached_launcher.h"

#include <map>
#include <set>
#include <sstream>

namespace zelto::test {

using namespace launcher;

namespace {

// A program hangs when it is busy this long, or asks this much of the launcher without waiting for the user.
constexpr platform::Seconds longestWork(60);
constexpr int mostRequests = 200'000;

// What tells one dialog from another: the title, and the rows in which boxes begin.
std::vector<std::string> Landmarks(const std::vector<std::string>& screen)
{
    std::vector<std::string> landmarks;
    if (!screen.front().empty())
        landmarks.push_back(screen.front());
    for (std::size_t row = 0; row < screen.size(); ++row) {
        if (Contiene(screen[row], "┌") || Contiene(screen[row], "╔"))
            landmarks.push_back(std::to_string(row));
    }
    return landmarks;
}

struct Trouble {
    std::string what;
};

struct Bench {
    const Machine& machine;
    Hardware hardware;
    Root root;
    std::unique_ptr<SteppedAudio> audio = OpenSilentAudio();
    std::ostringstream transcript;
    std::ostringstream errors;
};

class RandomUser : public ScriptLoop {
public:
    RandomUser(Bench& bench, Dice& dice, int keys)
        : ScriptLoop(bench.hardware, *bench.audio, bench.root, bench.transcript, bench.errors), bench_(bench),
          dice_(dice), keys_(keys)
    {
    }

    int KeysTaken() const { return pressed_ - (bench_.hardware.InputPending() ? 1 : 0); }

    void AwaitRequest(int connection) override
    {
        program_ = connection;
        if (std::exchange(starting_, false))
            seen_.erase(program_);
        if (!SleepOn({connection}, longestWork).front())
            throw Trouble{"the program hangs"};
        if (++requests_ > mostRequests)
            throw Trouble{"the program never waits for the user"};
    }

    platform::Wake Wait(const Awaited& awaited) override
    {
        if (!bench_.errors.view().empty())
            throw Trouble{bench_.errors.str()};

        if (impatient_ && Sound().SpeechPosition() && dice_.OneIn(3)) {
            Awaited part = awaited;
            part.deadline = bench_.hardware.Now() + bench_.audio->SpeechLeft() * dice_.Between(0, 99) / 100;
            if (!awaited.deadline || *part.deadline < *awaited.deadline) {
                if (const auto reason = ScriptLoop::Wait(part); reason != platform::Wake::Deadline)
                    return reason;
                Interrupt();
            }
        }
        return ScriptLoop::Wait(awaited);
    }

    void NoteStart(const std::string& program, const std::vector<std::string>& arguments) override
    {
        ScriptLoop::NoteStart(program, arguments);
        starting_ = true;
    }

    // A dialog on the screen while something is said has been heard, even if the user typed ahead and left it
    // before it ever waited: coming back to it, the user may just go on.
    void NoteSpeech(std::string_view text) override
    {
        ScriptLoop::NoteSpeech(text);
        NoteDialog();
        owesSpeech_ = false;
    }

    void NoteLastGlance() override { Interrupt(); }

private:
    void RunOutOfSteps() override
    {
        if (NoteDialog() && owesSpeech_ && VoiceIsOn())
            throw Trouble{"a dialog opened in silence"};
        if (pressed_ >= keys_)
            throw RunEnded{};

        owesSpeech_ = true;
        requests_ = 0;
        if (const Step step = moves_.Next(); step.IsInput())
            Strike(step);
        else
            Add({step});
    }

    // Whoever cuts a speech short may rightly hear nothing more.
    void Interrupt()
    {
        if (bench_.hardware.InputPending())
            return;
        NoteDialog();
        Strike(moves_.NextInput());
        owesSpeech_ = false;
    }

    void Strike(const Step& step)
    {
        Press(step);
        ++pressed_;
        impatient_ = dice_.OneIn(4);
        bench_.hardware.State().glancesLeft = dice_.OneIn(8) ? dice_.Between(1, 12) : 0;
    }

    // Whether it is new in this program: one that the user comes back to may just go on.
    bool NoteDialog()
    {
        bool unseen = !seen_.contains(program_);
        std::set<std::string>& seen = seen_[program_];
        for (const std::string& landmark : Landmarks(bench_.hardware.ScreenText()))
            unseen = seen.insert(landmark).second || unseen;
        return unseen;
    }

    bool VoiceIsOn() const
    {
        // The reduced voice leaves the menus to the screen, and SUONATORE never speaks.
        LettoreRighe settings(bench_.machine.Read("C:\\ZELTO\\DATI\\CONFIG.DAT"));
        return static_cast<TipoSintesi>(settings.Numero()) == TipoSintesi::DriverResidente &&
               static_cast<VoceAttiva>(settings.Numero()) == VoceAttiva::Accesa &&
               !bench_.transcript.view().starts_with("run SUONATORE");
    }

    Bench& bench_;
    Dice& dice_;
    Moves moves_{dice_};
    int keys_;
    int pressed_ = 0;
    bool impatient_ = true;

    // A running program is known by its connection.
    int program_ = -1;
    bool starting_ = false;
    std::map<int, std::set<std::string>> seen_;

    // Since a program last waited for the user.
    bool owesSpeech_ = true;
    int requests_ = 0;
};

Options OptionsFor(const Machine& machine, const Launch& launch)
{
    std::vector<std::string> words = machine.Command();
    words.insert(words.end(), launch.options.begin(), launch.options.end());
    Options options = ParseOptions(std::span(words).subspan(1));
    options.console = ConsoleKind::Script;
    options.programFolders.push_back(ProgramFolder());
    return options;
}

} // namespace

RandomRun UseAtRandom(const Machine& machine, const Launch& launch, Dice& dice, int keys)
{
    const Options options = OptionsFor(machine, launch);
    Bench bench{machine, {options, launch.faults}, Root(options.root)};
    bench.root.WriteHandOver(
        {launch.code, launch.secondCode, launch.chain, platform::FromUtf8(launch.argument).value()});
    RandomUser user(bench, dice, keys);
    user.Sound().playback.cd.Connect(options.cd.value_or(""));

    RandomRun run;
    try {
        Server(bench.hardware, user, options.programFolders, bench.errors)
            .RunToEnd(FindProgram(options.programFolders, launch.program).value(), launch.arguments);
    } catch (const RunEnded&) {
    } catch (const Trouble& trouble) {
        run.trouble = trouble.what;
        user.Add(ParseScript("screen"));
        user.RunClosingChecks();
    }
    run.keys = user.KeysTaken();
    run.transcript = {.lines = SplitLines(bench.transcript.str())};
    return run;
}

} // namespace zelto::test
