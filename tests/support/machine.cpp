/*
 * Keeps a scratch machine on the host and runs the launcher on it in one of two ways. Run writes
 * the script to a file, starts the launcher as a process with the words of Command and WithLaunch,
 * and gathers its output into a Transcript. Attach parses much the same words into options for an
 * AttachedLauncher in this process, which Script, DropScript and TakeTranscript need and without
 * which they throw. Both ways share the drives and the programs folder in State, and HostPath
 * turns DOS paths into places there.
 */
#include "tests/support/machine.h"

#include "launcher/errors.h"
#include "launcher/text.h"
#include "platform/code_page.h"
#include "tests/support/attached_launcher.h"

#include <algorithm>
#include <map>

namespace zelto::test {

namespace fs = std::filesystem;

std::string Transcript::Said() const
{
    std::string said;
    for (const std::string& stretch : Lines("say"))
        said += (said.empty() ? "" : " ") + stretch;
    return said;
}

std::vector<std::string> Transcript::Lines(std::string_view kind) const
{
    std::vector<std::string> found;
    // For the kind "say", the line "say ciao" gives "ciao", and a bare "say" gives an empty
    // string, since min keeps substr within the line.
    for (const std::string& line : lines)
        if (line.substr(0, line.find(' ')) == kind)
            found.push_back(line.substr(std::min(kind.size() + 1, line.size())));
    return found;
}

bool Transcript::Ok() const
{
    // A status of 3 passes only if the transcript has a single "end" line and it reads "end 3";
    // the end lines of two programs would not match.
    const bool statusIsLastPrograms =
        exitStatus == 0 || Lines("end") == std::vector{std::to_string(exitStatus)};
    return statusIsLastPrograms && Lines("unused").empty() &&
           errors.find(launcher::complaintPrefix) == std::string::npos;
}

std::ostream& operator<<(std::ostream& stream, const Transcript& transcript)
{
    // A program that never stops talking must not flood the log.
    constexpr std::size_t mostShown = 400;
    const std::size_t skipped = transcript.lines.size() - std::min(transcript.lines.size(), mostShown);
    stream << (skipped > 0 ? "\n...\n" : "\n");
    for (const std::string& line : std::span(transcript.lines).subspan(skipped))
        stream << line << '\n';
    return stream << transcript.errors << "[exit status " << transcript.exitStatus << "]\n";
}

struct Machine::State {
    // First, since the paths below are built from it, and so the last to go, after the attached
    // launcher.
    ScratchFolder scratch;
    fs::path programs = scratch.Path() / "programs";
    fs::path nothingShipped = scratch.Path() / "nothing";
    fs::path script = scratch.Path() / "script";
    std::map<char, fs::path> drives = {{'C', scratch.Path() / "C"}};
    bool keepRemovals = false;
    std::unique_ptr<AttachedLauncher> attached;

    AttachedLauncher& Attached() const
    {
        if (!attached)
            throw std::logic_error("the machine is not attached");
        return *attached;
    }

    // The options for a launch, after those of Command.
    std::vector<std::string> WithLaunch(std::vector<std::string> words, const Launch& launch) const
    {
        words.insert(words.end(), {"--script", script, "--code", std::to_string(launch.code), "--second-code",
                                   std::to_string(launch.secondCode), "--argument", launch.argument});
        words.insert(words.end(), launch.options.begin(), launch.options.end());
        return words;
    }
};

Machine::Machine() : state_(std::make_unique<State>())
{
    fs::create_directory(state_->programs);
    fs::create_directory(state_->nothingShipped);
    launcher::Root(state_->drives['C']).Furnish(ShippedFolder());
    Configure({});
}

Machine::~Machine() = default;

void Machine::Configure(const Settings& settings)
{
    const auto numbers = [](std::initializer_list<int> values) {
        std::string lines;
        for (const int value : values)
            lines += launcher::NumberLine(value);
        return lines;
    };
    // The order of the lines matters: eight numbers, the alarm as text, then five numbers, the
    // fourth of them a fixed 0.
    Write("C:\\ZELTO\\DATI\\CONFIG.DAT",
          numbers({settings.device, settings.speech, settings.speed, settings.volume, settings.assistance,
                   settings.echo, settings.digits, settings.effects}) +
              settings.alarm + "\r\n" +
              numbers(
                  {settings.timeInterval, settings.columns, settings.largePrint, 0, settings.keyboardMode}));
}

fs::path Machine::AddDrive(char letter)
{
    fs::path folder = state_->scratch.Path() / std::string(1, letter);
    fs::create_directory(folder);
    // HostPath looks a drive up by its upper-case letter, so the letter has to be given as one.
    state_->drives[letter] = folder;
    if (state_->attached)
        state_->attached->MapDrive(letter, folder);
    return folder;
}

void Machine::Install(std::string_view name, const fs::path& executable)
{
    // Scratch folders may lie where nothing can be executed, and a link also spares the copy.
    const fs::path link = state_->programs / launcher::PlainName(name);
    // create_symlink fails where the name is taken, as by an earlier link or by the cover that
    // Uninstall leaves.
    fs::remove(link);
    fs::create_symlink(fs::canonical(executable), link);
}

void Machine::Uninstall(std::string_view name)
{
    const fs::path cover = state_->programs / launcher::PlainName(name);
    // Without this, writing the cover would follow a link left by Install and empty the program it
    // points to.
    fs::remove(cover);
    WriteHostFile(cover, "");
}

fs::path Machine::HostPath(std::string_view path) const
{
    std::string rest(path);
    char drive = 'C';
    // d:\DATI\X.TXT gives drive D and DATI/X.TXT below its folder; a path without a letter is on
    // C. A drive that was not added makes the lookup throw.
    if (rest.size() >= 2 && rest[1] == ':') {
        drive = launcher::UpperCase(rest)[0];
        rest.erase(0, 2);
    }
    std::ranges::replace(rest, '\\', '/');
    return launcher::FindIgnoringCase(state_->drives.at(drive), fs::path(rest).relative_path());
}

void Machine::Write(std::string_view path, std::string_view bytes)
{
    WriteHostFile(HostPath(path), bytes);
}

std::string Machine::Read(std::string_view path) const
{
    return ReadHostFile(HostPath(path));
}

bool Machine::Exists(std::string_view path) const
{
    return fs::exists(HostPath(path));
}

void Machine::Remove(std::string_view path)
{
    fs::remove_all(HostPath(path));
    state_->keepRemovals = true;
}

std::vector<std::string> Machine::Command() const
{
    std::vector<std::string> words = {LauncherPath(), "--clock", "2024-03-05 10:20:00", "--programs",
                                      state_->programs};
    // Drive D gives "--drive" and then "D=" with its folder. The inner parentheses matter: letter
    // + "=" would add a number to a pointer instead of joining text.
    for (const auto& [letter, folder] : state_->drives) {
        if (letter == 'C')
            words.insert(words.end(), {"--root", folder});
        else
            words.insert(words.end(), {"--drive", letter + ("=" + folder.string())});
    }
    return words;
}

Transcript Machine::Run(const Launch& launch)
{
    WriteHostFile(state_->script, launch.script);
    std::vector<std::string> command = Command();
    if (!launch.program.empty() || launch.chain != Launch().chain)
        command.insert(command.end(), {"--chain", launch.chain});
    command = state_->WithLaunch(command, launch);
    if (!launch.program.empty())
        command.push_back(launch.program);
    command.insert(command.end(), launch.arguments.begin(), launch.arguments.end());

    HostProcess process(command,
                        {"ZELTO_FAULTS=" + launch.faults,
                         "ZELTO_SHIPPED=" + (state_->keepRemovals ? state_->nothingShipped.string() : "")});
    const int status = process.Finish();
    return {.exitStatus = status, .lines = SplitLines(process.Output()), .errors = process.Errors()};
}

void Machine::Attach(const Launch& launch)
{
    const std::vector<std::string> command = state_->WithLaunch(Command(), launch);
    launcher::Options options = launcher::ParseOptions(std::span(command).subspan(1));
    options.programFolders.push_back(ProgramFolder());
    if (!options.chain)
        options.chain = platform::FromUtf8(launch.chain);

    // The assignment alone would build the new launcher while the old one, with its thread, was
    // still there.
    state_->attached.reset();
    state_->attached = std::make_unique<AttachedLauncher>(options, launch.faults);
    // The file named by --script is not written here; the steps go straight to the attached
    // launcher.
    Script(launch.script);
}

void Machine::Script(std::string_view steps)
{
    state_->Attached().Script(steps);
}

void Machine::DropScript()
{
    state_->Attached().DropScript();
}

Transcript Machine::TakeTranscript()
{
    return state_->Attached().TakeTranscript();
}

} // namespace zelto::test
