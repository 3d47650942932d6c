// From a key on the terminal to the voice being heard, and to its silence. Both the launcher and espeak-ng
// called directly play into the same kind of output, whose buffers are timed as they come out of a pipe.
#include "bench/support/report.h"
#include "bench/support/session.h"
#include "launcher/audio/output.h"
#include "platform/host/handle.h"

#include <deque>
#include <mutex>
#include <thread>

#include <espeak-ng/speak_lib.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zelto::bench {

namespace {

using Clock = std::chrono::steady_clock;
using platform::Frame;

// Its inner accents go through what the voice makes of them.
const std::string sentence = "Attenziòne: la voce resta spenta anche alle pròssime accensiòni.";
constexpr Seconds bufferTime = platform::DurationOf(launcher::bufferFrames);
constexpr int audibleLevel = 64;

// The far end of a recording.
class Ear {
public:
    Ear()
    {
        mkfifo(path_.c_str(), 0600);
        pipe_ = platform::host::Handle(open(path_.c_str(), O_RDWR | O_CLOEXEC));
    }

    const std::filesystem::path& Path() const { return path_; }

    void SkipHeader() const
    {
        std::array<char, 44> header{};
        // The header comes in one write, which a pipe hands over whole.
        std::ignore = read(pipe_.Get(), header.data(), header.size());
    }

    // Returns as the first buffer of that kind is played.
    void Await(bool audible) const
    {
        std::array<Frame, launcher::bufferFrames> frames;
        const auto heard = [](Frame frame) { return std::abs(frame.left) >= audibleLevel; };
        // The pipe is open here for writing too, so a read waits for frames rather than failing.
        do
            std::ignore = read(pipe_.Get(), frames.data(), sizeof frames);
        while (std::ranges::any_of(frames, heard) != audible);
    }

private:
    test::ScratchFolder folder_;
    std::filesystem::path path_ = folder_.Path() / "heard.wav";
    platform::host::Handle pipe_;
};

struct Latencies {
    Seconds toSound{};
    Seconds toSilence{};
};

// The mean over key presses that are spread evenly across a buffer's time.
Latencies Measure(const Ear& ear, const std::function<void()>& speak, const std::function<void()>& stop)
{
    constexpr int presses = 200;
    ear.SkipHeader();
    for (int i = 0; i < 100; ++i)
        ear.Await(false);

    Latencies mean;
    for (int press = 0; press < presses; ++press) {
        const auto time = [&](const std::function<void()>& key, bool audible) {
            std::this_thread::sleep_for(bufferTime * press / presses);
            const auto start = Clock::now();
            key();
            ear.Await(audible);
            return Seconds(Clock::now() - start) / presses;
        };
        mean.toSound += time(speak, true);
        mean.toSilence += time(stop, false);
        ear.Await(false);
    }
    return mean;
}

Latencies MeasureLauncher()
{
    const Ear ear;
    Session session({"--record", ear.Path(), "TALKER", sentence});
    if (!session.Terminal().WaitFor("pronto"))
        throw std::runtime_error("the program has not started: " + session.Launcher().Errors());
    return Measure(
        ear, [&] { session.Terminal().Send("s"); }, [&] { session.Terminal().Send("x"); });
}

// Only the start of the sentence is synthesised, which is the least that any caller could wait for.
Latencies MeasureEspeak()
{
    static std::mutex mutex;
    static std::deque<short> samples;
    espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 10, nullptr, 0);
    espeak_SetVoiceByName("it");
    espeak_SetSynthCallback([](short* wave, int count, espeak_EVENT*) {
        const std::lock_guard lock(mutex);
        samples.insert(samples.end(), wave, wave + count);
        return samples.size() > 4'000 ? 1 : 0;
    });

    const Ear ear;
    const auto output = launcher::OpenPacedOutput(
        [](std::span<Frame> frames) {
            const std::lock_guard lock(mutex);
            for (std::size_t i = 0; i + 1 < frames.size() && !samples.empty(); i += 2, samples.pop_front())
                frames[i] = frames[i + 1] = platform::Mono(samples.front());
        },
        ear.Path());
    return Measure(
        ear,
        [] { espeak_Synth(sentence.c_str(), sentence.size() + 1, 0, POS_CHARACTER, 0, 0, nullptr, nullptr); },
        [] {
            const std::lock_guard lock(mutex);
            samples.clear();
        });
}

} // namespace

} // namespace zelto::bench

int main()
{
    using namespace zelto::bench;
    const Latencies ours = MeasureLauncher();
    const Latencies direct = MeasureEspeak();
    ReportMargin("key to first audible sample, against espeak-ng called directly", ours.toSound,
                 direct.toSound, Seconds(0.002));
    ReportRatio("key to silence, against one buffer", ours.toSilence, bufferTime, 1);
}
