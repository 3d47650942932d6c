// A recording. Its header is right after every write, so the file is whole however the run ends.
#pragma once

#include "platform/frame.h"
#include "platform/host/handle.h"

#include <filesystem>
#include <span>

namespace zelto::launcher {

class WavWriter {
public:
    // Throws std::runtime_error, in Italian, when the file cannot be created.
    explicit WavWriter(const std::filesystem::path& path);

    // A recording that cannot go on says so once, on standard error: the run goes on without it.
    void Write(std::span<const platform::Frame> frames);

private:
    platform::host::Handle file_;
    std::uint32_t size_ = 0;
    bool ended_ = false;
};

} // namespace zelto::launcher
