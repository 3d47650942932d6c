/*
 * Queues speech and tones and adds them, frame by frame, to buffers that already hold other sound.
 * Each track keeps a count of the frames left, which Add raises and MixInto lowers, so mixing
 * stops where the queue ends and the rest of the buffer is untouched. State carried between calls
 * keeps the sound continuous across buffers, chunks and notes.
 */
#include "launcher/audio/tracks.h"

#include <numbers>

namespace zelto::launcher {
namespace {

constexpr std::size_t framesPerSample = platform::framesPerSecond / voiceSamplesPerSecond;
static_assert(framesPerSample == 2);

constexpr double lowestHertz = 20;
constexpr double highestHertz = 20'000;
constexpr double toneLevel = 3'000;
constexpr double rampFrames = 64; // a tone that starts or ends more abruptly than this cracks

// A square wave with its edges taken off: the loudspeaker's buzz without its harshness.
double Buzz(double phase)
{
    return std::clamp(3 * std::sin(2 * std::numbers::pi * phase), -1.0, 1.0);
}

} // namespace

void SpeechTrack::Add(SpeechChunk chunk)
{
    framesLeft_ += chunk.samples.size() * framesPerSample;
    chunks_.push_back(std::move(chunk));
}

std::optional<std::size_t> SpeechTrack::Position() const
{
    if (chunks_.empty())
        return std::nullopt;
    return chunks_.front().position;
}

void SpeechTrack::MixInto(std::span<platform::Frame> frames)
{
    for (platform::Frame& frame : frames.first(std::min(frames.size(), framesLeft_))) {
        frame += platform::Mono(NextLevel());
        --framesLeft_;
        // Every chunk must hold at least one sample, as those from Deliver do: for an empty one
        // this count would already have passed its end.
        if (++framesOfFirstChunk_ == chunks_.front().samples.size() * framesPerSample) {
            chunks_.pop_front();
            framesOfFirstChunk_ = 0;
        }
    }
}

// Every other frame is a sample of the voice; those between lie on the cubic through their neighbours.
double SpeechTrack::NextLevel()
{
    // The output runs two samples late, because the cubic needs a neighbour beyond the gap it
    // fills. The weights add up to one: four samples of 160 give (9 * 320 - 320) / 16 = 160.
    const auto [a, b, c, d] = latestSamples_;
    if (framesOfFirstChunk_ % framesPerSample != 0)
        return (9 * (b + c) - a - d) / 16;

    const double sample = chunks_.front().samples[framesOfFirstChunk_ / framesPerSample];
    latestSamples_ = {b, c, d, sample};
    return c;
}

void ToneTrack::Add(double hertz, platform::Seconds duration)
{
    const std::size_t frames = platform::FramesIn(duration);
    // A note of no frames would wrap its count below zero in MixInto.
    if (frames == 0)
        return;
    // A pitch outside the range becomes a rest of the same length, so the notes after it keep
    // their time.
    notes_.push_back({.hertz = hertz >= lowestHertz && hertz <= highestHertz ? hertz : 0, .frames = frames});
    framesLeft_ += frames;
}

void ToneTrack::MixInto(std::span<platform::Frame> frames)
{
    for (platform::Frame& frame : frames.first(std::min(frames.size(), framesLeft_))) {
        Note& note = notes_.front();
        // Only a note before silence fades; one that runs into another sounding note keeps its
        // loudness. The last in the queue counts as before silence, so a note meant to join it
        // must be added before its final 64 frames.
        const bool silenceFollows = notes_.size() == 1 || notes_[1].hertz == 0;
        loudness_ = note.hertz == 0 ? 0 : std::min(loudness_ + 1 / rampFrames, 1.0);
        // Over the last 64 frames the limit falls from 1 to 1/64. A lone note of 40 frames climbs
        // to 20/64 and comes down again.
        if (silenceFollows)
            loudness_ = std::min(loudness_, static_cast<double>(note.frames) / rampFrames);

        // The phase carries over from note to note, so a change of pitch makes no jump in the
        // wave.
        phase_ = std::fmod(phase_ + note.hertz / platform::framesPerSecond, 1);
        frame += platform::Mono(toneLevel * loudness_ * Buzz(phase_));
        --framesLeft_;
        if (--note.frames == 0)
            notes_.pop_front();
    }
}

} // namespace zelto::launcher
