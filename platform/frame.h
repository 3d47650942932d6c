// The one form that sound takes on its way to the loudspeakers: 16-bit stereo at the rate of an audio CD.
#pragma once

#include "platform/clock.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace zelto::platform {

inline constexpr int framesPerSecond = 44'100;

struct Frame {
    std::int16_t left = 0;
    std::int16_t right = 0;

    // Two sounds at once. What is too loud is clipped.
    Frame& operator+=(Frame other)
    {
        left = static_cast<std::int16_t>(std::clamp(left + other.left, INT16_MIN, INT16_MAX));
        right = static_cast<std::int16_t>(std::clamp(right + other.right, INT16_MIN, INT16_MAX));
        return *this;
    }

    bool operator==(const Frame&) const = default;
};

// The same level on both sides.
constexpr Frame Mono(double level)
{
    const auto sample = static_cast<std::int16_t>(std::clamp<double>(level, INT16_MIN, INT16_MAX));
    return {sample, sample};
}

constexpr Seconds DurationOf(std::size_t frames)
{
    return Seconds(static_cast<double>(frames) / framesPerSecond);
}

inline std::size_t FramesIn(Seconds duration)
{
    return std::llround(std::max(duration.count(), 0.0) * framesPerSecond);
}

} // namespace zelto::platform
