// Where sound goes in real time. An output asks for one buffer after another, from a thread of its own, until
// it is destroyed.
#pragma once

#include "platform/frame.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>

namespace zelto::launcher {

// A hundredth of a second: the longest that a stop can take.
inline constexpr std::size_t bufferFrames = platform::framesPerSecond / 100;

// Mixes what is to be heard next into a silent buffer.
using FrameSource = std::function<void(std::span<platform::Frame>)>;

class Output {
public:
    virtual ~Output() = default;

    // Whether the source may keep it waiting through a silence, and nothing be lost or complained of.
    virtual bool MayBeStarved() const = 0;
};

// Null when there is none.
std::unique_ptr<Output> OpenSoundCard(FrameSource source);

// Keeps a card's pace by the host's clock, and writes the frames to a WAV file or drops them.
std::unique_ptr<Output> OpenPacedOutput(FrameSource source,
                                        const std::optional<std::filesystem::path>& recording);

} // namespace zelto::launcher
