// A compact disc to be played: one in a drive of the host, or an image described by a CUE sheet.
#pragma once

#include "platform/cd.h"
#include "platform/frame.h"

#include <bitset>
#include <filesystem>
#include <memory>
#include <variant>

namespace zelto::launcher {

using Sector = std::array<platform::Frame, platform::framesPerSecond / platform::sectorsPerSecond>;

// The first track of a disc lies this far from its start.
inline constexpr int leadIn = 2 * platform::sectorsPerSecond;

class Disc {
public:
    enum class Reading { Done, NotYet, Failed };

    virtual ~Disc() = default;

    // Never waits for a motor, since the voice would wait with it.
    virtual Reading Read(int address, Sector& sector) = 0;

    platform::CdContents contents;
    std::bitset<platform::maxTracks + 1> dataTracks;
};

using OpenedDisc = std::variant<std::unique_ptr<Disc>, platform::CdError>;

OpenedDisc OpenCueImage(const std::filesystem::path& sheet);
OpenedDisc OpenHostDisc(const std::filesystem::path& device);

} // namespace zelto::launcher
