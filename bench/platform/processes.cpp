// What the launcher and a program cost the host: a child run, the processor at rest, and memory.
#include "bench/support/report.h"
#include "tests/support/pty.h"

#include <fstream>
#include <set>
#include <thread>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zelto::bench {

namespace {

// The real launcher in real time, on a terminal that nobody types on, with a sound card that nobody hears.
class Session {
public:
    explicit Session(const std::string& program)
        : launcher_(Command(program), {"TERM=xterm", "SDL_AUDIODRIVER=dummy"})
    {
    }

    test::HostProcess& Launcher() { return launcher_; }

    std::vector<pid_t> Programs() const
    {
        std::vector<pid_t> found;
        for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
            const pid_t id = std::atoi(entry.path().filename().c_str());
            if (id > 0 && Status(id, "PPid:") == launcher_.Id())
                found.push_back(id);
        }
        return found;
    }

    static long Status(pid_t id, std::string_view field)
    {
        std::ifstream file("/proc/" + std::to_string(id) + "/status");
        for (std::string line; std::getline(file, line);)
            if (line.starts_with(field))
                return std::stol(line.substr(field.size()));
        return 0;
    }

private:
    std::vector<std::string> Command(const std::string& program) const
    {
        std::vector<std::string> command = machine_.Command();
        command.insert(command.begin(), {"sh", "-c", R"(exec "$@" <"$0" >"$0")", terminal_.Path()});
        command.insert(command.end(), {"--terminal", "--programs", test::StubPath(""), program});
        return command;
    }

    test::Machine machine_;
    test::Pty terminal_;
    test::HostProcess launcher_;
};

void SpawnTrue()
{
    std::string file = "/bin/true";
    const std::array<char*, 2> arguments = {file.data(), nullptr};
    pid_t id = 0;
    posix_spawn(&id, file.c_str(), nullptr, nullptr, arguments.data(), environ);
    waitpid(id, nullptr, 0);
}

void MeasureChildRun()
{
    Session session("PARENT");
    if (session.Launcher().Finish() != 0)
        throw std::runtime_error("the child runs failed: " + session.Launcher().Errors());
    const Seconds ours(std::stod(session.Launcher().Errors()));
    ReportRatio("child run, against spawning /bin/true", ours, Time(SpawnTrue, 301), 5);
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

void MeasureIdleProcessor()
{
    constexpr Seconds period(5);
    Session session("PROBE");
    std::this_thread::sleep_for(Seconds(1));
    std::vector<pid_t> processes = session.Programs();
    if (processes.empty())
        throw std::runtime_error("no program is waiting: " + session.Launcher().Errors());
    processes.push_back(session.Launcher().Id());

    const Seconds before = ProcessorTime(processes);
    std::this_thread::sleep_for(period);
    ReportLimit("idle processor, launcher and program", (ProcessorTime(processes) - before) / period * 100, 1,
                "%");
}

// Of every installed program that stays running when it is started with no request.
void MeasurePeakMemory()
{
    std::set<std::string> programs = {"PROBE"};
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(test::ProgramFolder(), error))
        programs.insert(entry.path().filename());

    for (const std::string& program : programs) {
        const Session session(program);
        std::this_thread::sleep_for(Seconds(0.7));
        long kilobytes = 0;
        for (const pid_t id : session.Programs())
            kilobytes = std::max(kilobytes, Session::Status(id, "VmHWM:"));
        if (kilobytes > 0)
            ReportLimit("peak memory of " + program + " at its start", kilobytes / 1024.0, 10, "MB");
    }
}

} // namespace

} // namespace zelto::bench

int main()
{
    zelto::bench::MeasureChildRun();
    zelto::bench::MeasureIdleProcessor();
    zelto::bench::MeasurePeakMemory();
}
