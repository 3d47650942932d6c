// What the launcher and a program cost the host: a child run, the processor at rest, and memory.
#include "bench/support/report.h"
#include "bench/support/session.h"

#include <set>
#include <thread>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zelto::bench {

namespace {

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
    Session session({"PARENT"});
    if (session.Launcher().Finish() != 0)
        throw std::runtime_error("the child runs failed: " + session.Launcher().Errors());
    const Seconds ours(std::stod(session.Launcher().Errors()));
    ReportRatio("child run, against spawning /bin/true", ours, Time(SpawnTrue, 301), 5);
}

void MeasureIdleProcessor()
{
    ReportLimit("idle processor, launcher and program", Session({"PROBE"}).ProcessorPercent(), 1, "%");
}

// Of every installed program that stays running when it is started with no request.
void MeasurePeakMemory()
{
    std::set<std::string> programs = {"PROBE"};
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(test::ProgramFolder(), error))
        programs.insert(entry.path().filename());

    for (const std::string& program : programs) {
        Session session({program});
        std::this_thread::sleep_for(Seconds(0.7));
        if (const double peak = PeakMegabytes(session.Launcher()); peak > 0)
            ReportLimit("peak memory of " + program + " at its start", peak, 10, "MB");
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
