// Under a script a stretch is synthesised whole, since the virtual clock needs to know when it ends.
#include "launcher/audio/audio.h"
#include "launcher/audio/tracks.h"
#include "launcher/audio/wav_writer.h"

namespace zelto::launcher {
namespace {

// Time passes here only through Advance: Say and Tone fill the tracks, and Advance mixes their
// next frames, with those of playback, into the WAV file.
class RecordedAudio : public SteppedAudio {
public:
    explicit RecordedAudio(const std::filesystem::path& path) : recording_(path) { StartSynthesiser(); }

    void Say(std::string_view text, const platform::VoiceSettings& settings) override
    {
        // The sink always asks for more, so when Say returns the whole stretch is in speech_ and
        // SpeechLeft can count to its end.
        Synthesise(text, settings, [this](SpeechChunk chunk) {
            speech_.Add(std::move(chunk));
            return true;
        });
    }

    void StopSpeech() override { speech_.Clear(); }
    std::optional<std::size_t> SpeechPosition() override { return speech_.Position(); }
    platform::Seconds SpeechLeft() override { return platform::DurationOf(speech_.FramesLeft()); }

    void Tone(double hertz, platform::Seconds duration) override { tones_.Add(hertz, duration); }
    bool TonesSounding() override { return tones_.FramesLeft() > 0; }
    platform::Seconds TonesLeft() override { return platform::DurationOf(tones_.FramesLeft()); }

    void Advance(platform::Seconds duration) override
    {
        // Rounding the total, not each step, keeps the recording as long as the run.
        elapsed_ += duration;
        while (recorded_ < platform::FramesIn(elapsed_)) {
            // At most a second at a time, to bound the buffer: 2.5 seconds are written as 1, 1 and
            // 0.5. Where a track runs out, its part of the buffer stays silent.
            std::vector<platform::Frame> frames(
                std::min<std::size_t>(platform::FramesIn(elapsed_) - recorded_, platform::framesPerSecond));
            speech_.MixInto(frames);
            tones_.MixInto(frames);
            playback.MixInto(frames);
            recording_.Write(frames);
            recorded_ += frames.size();
        }
    }

private:
    WavWriter recording_;
    SpeechTrack speech_;
    ToneTrack tones_;
    platform::Seconds elapsed_{};
    // Never behind FramesIn(elapsed_) when Advance returns. A step too short for a whole frame
    // writes nothing, but still counts towards the next.
    std::size_t recorded_ = 0;
};

} // namespace

std::unique_ptr<SteppedAudio> OpenRecordedAudio(const std::filesystem::path& recording)
{
    return std::make_unique<RecordedAudio>(recording);
}

} // namespace zelto::launcher
