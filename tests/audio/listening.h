// An ear for tests: how long, how loud and how high a recorded sound is.
#pragma once

#include "platform/frame.h"

#include <filesystem>
#include <vector>

namespace zelto::test {

struct Sound {
    std::vector<platform::Frame> frames;

    // A WAV file as the launcher writes it.
    static Sound FromRecording(const std::filesystem::path& path);
    static Sound FromRawFile(const std::filesystem::path& path, std::size_t offset = 0);

    double Length() const { return platform::DurationOf(frames.size()).count(); }
    Sound Between(double from, double to) const;

    // From the first audible frame to the last.
    Sound Trimmed() const;
    bool Silent() const { return Trimmed().frames.empty(); }

    // The rest hear the left side only.
    Sound Swapped() const;
    double Decibels() const;

    // The fundamental in hertz, from 60 up: the median over the stretches that have one, or 0.
    double Pitch() const;
};

} // namespace zelto::test
