// What SUONATORE costs the host: the processor while it plays, and memory against the length of the file.
#include "bench/support/report.h"
#include "bench/support/session.h"
#include "tests/players/sound_files.h"

#include <thread>

namespace zelto::bench {

namespace {

namespace fs = std::filesystem;

// 16-bit stereo, in a file of holes: what the samples are makes no difference to the work.
void WriteWav(const fs::path& path, int megabytes, int rate)
{
    const std::string header = test::WavHeader(megabytes << 20, rate, 2, 16);
    test::WriteHostFile(path, header);
    fs::resize_file(path, header.size() + (megabytes << 20));
}

void MeasureProcessor(int rate)
{
    const test::ScratchFolder drive;
    WriteWav(drive.Path() / "A.WAV", 10, rate);
    const Session session({"--drive", "D=" + drive.Path().string(), "SUONATORE", "D:\\A.WAV"});
    ReportLimit("processor playing PCM at " + std::to_string(rate) + " Hz, launcher and program",
                session.ProcessorPercent(), 5, "%");
}

// Under a script, so that the whole file is played without taking its time.
double PeakWhilePlaying(int megabytes)
{
    test::Machine machine;
    WriteWav(machine.HostPath("C:\\A.WAV"), megabytes, platform::framesPerSecond);
    machine.Write("C:\\SCRIPT", "wait 10000");
    std::vector<std::string> command = machine.Command();
    command.insert(command.end(), {"--script", machine.HostPath("C:\\SCRIPT"), "SUONATORE", "A.WAV"});

    test::HostProcess launcher(command);
    double peak = 0;
    // A program that is only being started still counts the launcher's memory as its own.
    while (launcher.Output().find("end") == std::string::npos && launcher.Errors().empty()) {
        if (const double sample = PeakMegabytes(launcher); sample > 0)
            peak = sample;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (launcher.Finish() != 0 || peak == 0)
        throw std::runtime_error("the file has not played: " + launcher.Errors());
    return peak;
}

} // namespace

} // namespace zelto::bench

int main()
{
    using namespace zelto::bench;
    MeasureProcessor(44'100);
    MeasureProcessor(96'000);

    const double small = PeakWhilePlaying(10);
    const double large = PeakWhilePlaying(500);
    ReportLimit("peak memory playing a 500 MB WAV, against a 10 MB one", large / small, 1.1, "times");
    ReportLimit("peak memory playing a 500 MB WAV", large, 10, "MB");
}
