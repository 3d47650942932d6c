// The launcher: sets up drive C: and the devices, and then serves the programs until the last has ended.
#include "launcher/audio/audio.h"
#include "launcher/errors.h"
#include "launcher/live_loop.h"
#include "launcher/script/script_loop.h"
#include "launcher/server.h"
#include "platform/code_page.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

namespace zelto::launcher {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view course = "REDAZI";
constexpr std::string_view mainMenu = "ZELTOMEN";

std::string HostVariable(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

fs::path Installation()
{
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path();
}

// Tests name an empty folder in ZELTO_SHIPPED, so that a file which they have removed stays missing.
fs::path ShippedFolder()
{
    const fs::path chosen = HostVariable("ZELTO_SHIPPED");
    return chosen.empty() ? Installation() / "share/zelto/root" : chosen;
}

std::vector<Step> ReadScript(const fs::path& path)
{
    std::ifstream file(path);
    if (!file || fs::is_directory(path))
        throw WrongUse("impossibile leggere il copione " + path.string());
    std::ostringstream text;
    text << file.rdbuf();
    return ParseScript(text.str());
}

std::string FirstChain(const Options& options, std::string_view program)
{
    return options.chain.value_or(!options.program.empty() && program != course ? "SWAP," : "");
}

// Chooses the first program and writes its hand-over record.
Program PrepareFirstProgram(const Options& options, const Root& root)
{
    const bool named = !options.program.empty();
    const std::string name(named ? options.program : root.CourseIsDue() ? course : mainMenu);
    const auto program = FindProgram(options.programFolders, name);
    if (!program)
        throw WrongUse("il programma " + name + " non è installato");

    root.WriteHandOver({.code = options.code,
                        .secondCode = options.secondCode,
                        .chain = FirstChain(options, program->name),
                        .argument = options.argument});
    return *program;
}

// A run that was to end with its first program ends when that dies too; any other goes on in the main menu.
std::optional<Server::Recovery> RecoveryOf(const Options& options, const Root& root, const Program& first)
{
    const auto menu = FindProgram(options.programFolders, mainMenu);
    if (!menu || FirstChain(options, first.name).find("SWAP,") != std::string::npos)
        return std::nullopt;
    return Server::Recovery{.mainMenu = *menu, .writeHandOver = [&root] { root.WriteHandOver({}); }};
}

std::unique_ptr<Console> OpenConsole(ConsoleKind kind)
{
    const bool display = !HostVariable("DISPLAY").empty() || !HostVariable("WAYLAND_DISPLAY").empty();
    if (kind == ConsoleKind::Window)
        return OpenWindow();
    if (kind == ConsoleKind::Terminal || !display)
        return OpenTerminal();
    try {
        return OpenWindow();
    } catch (const std::runtime_error& error) {
        // A DISPLAY left over from another session must not lock the user out.
        Complain(std::cerr, error.what());
        return OpenTerminal();
    }
}

// The last words of a program started by name, such as a usage text, would vanish with the console.
void RepeatScreen(const Hardware& hardware)
{
    for (const std::string& row : hardware.ScreenText())
        if (!row.empty())
            std::cout << row << std::endl;
}

void LetDiscFinish(CdDrive& cd)
{
    if (cd.Playing())
        Complain(std::cerr, "il CD suona fino alla fine; Ctrl+C lo ferma");
    while (cd.Playing())
        SleepOn({}, platform::Seconds(0.25));
}

int Launch(const Options& options)
{
    const bool scripted = options.console == ConsoleKind::Script;
    const std::vector<Step> steps = scripted ? ReadScript(options.script) : std::vector<Step>();
    Hardware hardware(options, HostVariable("ZELTO_FAULTS"));
    Root root(options.root);
    root.Lock();
    root.Furnish(ShippedFolder());
    const Program first = PrepareFirstProgram(options, root);

    CatchEndSignals();
    const auto run = [&](EventLoop& loop) {
        loop.Sound().playback.cd.Connect(options.cd.value_or(""));
        return Server(hardware, loop, options.programFolders, std::cerr)
            .RunToEnd(first, options.arguments, RecoveryOf(options, root, first));
    };
    if (scripted) {
        const auto audio = options.recording ? OpenRecordedAudio(*options.recording) : OpenSilentAudio();
        ScriptLoop loop(hardware, *audio, root, std::cout, std::cerr);
        loop.Add(steps);
        return run(loop);
    }

    // The audio comes first: a word about a missing sound card would be lost under the terminal console.
    const auto audio = OpenLiveAudio(options.recording);
    auto console = OpenConsole(options.console);
    LiveLoop loop(hardware, *console, *audio);
    const int status = run(loop);

    // Without the console, Ctrl+C is an interrupt again.
    console.reset();
    if (!options.program.empty())
        RepeatScreen(hardware);
    LetDiscFinish(audio->playback.cd);
    return status;
}

// The few reasons that a user can do something about, in words that can be said.
std::string Reason(const std::error_code& code)
{
    if (code == std::errc::no_space_on_device)
        return "il disco è pieno";
    if (code == std::errc::read_only_file_system)
        return "il disco è protetto dalla scrittura";
    if (code == std::errc::permission_denied || code == std::errc::operation_not_permitted)
        return "manca il permesso di scriverci";
    return code.message();
}

// Nothing has run yet, and a blind user may never hear standard error: the voice says it too, in a script's
// transcript or aloud, to its end.
int Refuse(std::string_view complaint, const std::vector<std::string>& words)
{
    constexpr platform::Seconds longestComplaint(30);
    constexpr platform::Seconds glance(0.1);

    Complain(std::cerr, complaint);
    const std::string said = "ZELTO non può partire: " + std::string(complaint) + ".";
    if (std::ranges::find(words, "--script") != words.end()) {
        std::cout << "say " << said << std::endl;
        return wrongUseStatus;
    }

    try {
        const auto audio = OpenLiveAudio(std::nullopt);
        audio->Say(platform::FromUtf8(said).value_or(said), {});
        for (auto left = longestComplaint; audio->SpeechPosition() && left > platform::Seconds(0);
             left -= glance)
            SleepOn({}, glance);
    } catch (const std::exception& error) {
        Complain(std::cerr, error.what());
    }
    return wrongUseStatus;
}

int Main(const std::vector<std::string>& words)
try {
    Options options = ParseOptions(words);
    if (options.help || options.version) {
        std::cout << (options.help ? HelpText() : "zelto " ZELTO_VERSION "\n");
        return EXIT_SUCCESS;
    }
    options.programFolders.push_back(Installation() / "libexec/zelto");
    return Launch(options);
} catch (const RunEnded& ended) {
    return ended.status;
} catch (const fs::filesystem_error& error) {
    return Refuse("impossibile usare " + error.path1().string() + ": " + Reason(error.code()), words);
} catch (const std::runtime_error& error) {
    return Refuse(error.what(), words);
}

} // namespace

} // namespace zelto::launcher

int main(int argc, char** argv)
{
    return zelto::launcher::Main({argv + 1, argv + argc});
}
