// The speech and the tones that are still to be heard, and how they become frames. It knows neither threads
// nor time: whoever asks for frames makes it advance.
#pragma once

#include "launcher/audio/synthesiser.h"
#include "platform/frame.h"

#include <array>
#include <deque>
#include <span>

namespace zelto::launcher {

class SpeechTrack {
public:
    void Add(SpeechChunk chunk);
    void Clear() { *this = {}; }

    std::size_t FramesLeft() const { return framesLeft_; }

    // Of the word that the next frame belongs to.
    std::optional<std::size_t> Position() const;

    void MixInto(std::span<platform::Frame> frames);

private:
    double NextLevel();

    std::deque<SpeechChunk> chunks_;
    std::size_t framesLeft_ = 0;
    std::size_t framesOfFirstChunk_ = 0; // already heard
    std::array<double, 4> latestSamples_{};
};

class ToneTrack {
public:
    void Add(double hertz, platform::Seconds duration);

    std::size_t FramesLeft() const { return framesLeft_; }

    void MixInto(std::span<platform::Frame> frames);

private:
    struct Note {
        double hertz = 0; // 0 for a rest
        std::size_t frames = 0;
    };

    std::deque<Note> notes_;
    std::size_t framesLeft_ = 0;
    double phase_ = 0; // carried from note to note, so that a sweep is smooth
    double loudness_ = 0;
};

} // namespace zelto::launcher
