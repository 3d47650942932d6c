/*
 * Starts the launcher on a terminal of its own and measures it from outside, by process id. Its
 * programs are the processes in /proc whose parent it is, so grandchildren are not counted.
 * Processor time is the difference of two readings over the same list of processes, and memory is
 * the highest peak among the programs, without the launcher.
 */
#include "bench/support/session.h"

#include "platform/clock.h"

#include <fstream>
#include <thread>

namespace zelto::bench {

using platform::Seconds;

namespace {

// The field carries its colon, as in "PPid:"; stol then skips the blanks and stops before a unit
// such as kB. 0 can mean that the process has gone or has no such line.
long Status(pid_t id, std::string_view field)
{
    std::ifstream file("/proc/" + std::to_string(id) + "/status");
    for (std::string line; std::getline(file, line);)
        if (line.starts_with(field))
            return std::stol(line.substr(field.size()));
    return 0;
}

std::vector<pid_t> Programs(const test::HostProcess& launcher)
{
    std::vector<pid_t> found;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        // Names that are no number, such as self, come out as 0 and are skipped.
        const pid_t id = std::atoi(entry.path().filename().c_str());
        if (id > 0 && Status(id, "PPid:") == launcher.Id())
            found.push_back(id);
    }
    return found;
}

Seconds ProcessorTime(const std::vector<pid_t>& processes)
{
    Seconds total{};
    for (const pid_t id : processes) {
        clockid_t clock{};
        timespec time{};
        if (clock_getcpuclockid(id, &clock) != 0 || clock_gettime(clock, &time) != 0)
            throw std::runtime_error("a process has ended while it was being measured");
        total += std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
    }
    return total;
}

} // namespace

Session::Session(const std::vector<std::string>& words)
    : launcher_(Command(words), {"TERM=xterm", "SDL_AUDIODRIVER=dummy"})
{
}

std::vector<std::string> Session::Command(const std::vector<std::string>& words) const
{
    std::vector<std::string> command = machine_.Command();
    // The terminal's path becomes $0 and the launcher's command "$@". Because exec replaces the
    // shell, the id of the started process is the launcher's own, which Programs relies on.
    // Standard error is not redirected to the terminal.
    command.insert(command.begin(), {"sh", "-c", R"(exec "$@" <"$0" >"$0")", terminal_.Path()});
    command.insert(command.end(), {"--terminal", "--programs", test::StubPath("")});
    command.insert(command.end(), words.begin(), words.end());
    return command;
}

double Session::ProcessorPercent() const
{
    constexpr Seconds period(5);
    std::this_thread::sleep_for(Seconds(1));
    std::vector<pid_t> processes = Programs(launcher_);
    if (processes.empty())
        throw std::runtime_error("no program is running: " + launcher_.Errors());
    processes.push_back(launcher_.Id());

    const Seconds before = ProcessorTime(processes);
    std::this_thread::sleep_for(period);
    return (ProcessorTime(processes) - before) / period * 100;
}

double PeakMegabytes(const test::HostProcess& launcher)
{
    long kilobytes = 0;
    for (const pid_t id : Programs(launcher))
        kilobytes = std::max(kilobytes, Status(id, "VmHWM:"));
    return static_cast<double>(kilobytes) / 1024;
}

} // namespace zelto::bench
