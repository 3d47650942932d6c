/*
 * Calls the frame source at the pace of a card, on a thread that starts with the object and is
 * joined with it. Each buffer then goes to the WAV file, or nowhere if there is none.
 */
#include "launcher/audio/output.h"
#include "launcher/audio/wav_writer.h"

#include <algorithm>
#include <array>
#include <thread>

namespace zelto::launcher {
namespace {

class PacedOutput : public Output {
public:
    PacedOutput(FrameSource source, const std::optional<std::filesystem::path>& recording)
        : source_(std::move(source))
    {
        if (recording)
            recording_.emplace(*recording);
        thread_ = std::jthread([this](const std::stop_token& stop) { Run(stop); });
    }

    bool MayBeStarved() const override { return !recording_; }

private:
    void Run(const std::stop_token& stop)
    {
        constexpr auto period =
            std::chrono::round<std::chrono::nanoseconds>(platform::DurationOf(bufferFrames));
        for (auto due = std::chrono::steady_clock::now(); !stop.stop_requested(); due += period) {
            std::this_thread::sleep_until(due);
            std::array<platform::Frame, bufferFrames> frames{};
            source_(frames);
            // With a recording, due is left alone, so buffers follow without sleep until a delay
            // is filled. Without one, a source that blocks for 50 ms leaves the next due only 10
            // ms in the past.
            if (recording_)
                recording_->Write(frames);
            else // the time spent waiting for the source is not made up for
                due = std::max(due, std::chrono::steady_clock::now() - 2 * period);
        }
    }

    FrameSource source_;
    std::optional<WavWriter> recording_;
    // Declared last, so destroyed first: the thread is joined while source_ and recording_ still
    // exist.
    std::jthread thread_;
};

} // namespace

std::unique_ptr<Output> OpenPacedOutput(FrameSource source,
                                        const std::optional<std::filesystem::path>& recording)
{
    return std::make_unique<PacedOutput>(std::move(source), recording);
}

} // namespace zelto::launcher
