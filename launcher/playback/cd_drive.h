// The transport behind platform/cd.h. One thread may steer it while another takes its frames.
#pragma once

#include "launcher/playback/disc.h"

#include <mutex>
#include <span>

namespace zelto::launcher {

class CdDrive {
public:
    // A device or a CUE sheet. While it is missing, the drive is not ready.
    void Connect(const std::filesystem::path& path) { path_ = path; }
    bool Present() const { return !path_.empty(); }

    platform::CdState Read();
    platform::CdError Play(int address);
    platform::CdError Stop();
    platform::CdError Resume();

    bool Playing();
    void MixInto(std::span<platform::Frame> frames);

private:
    enum class Motion { Stopped, Playing, Paused, Finished };

    platform::CdError Load();
    int TrackAt(int address) const;
    bool IsSound(int address) const;
    bool LoadSector();

    std::filesystem::path path_;
    std::mutex mutex_;
    std::unique_ptr<Disc> disc_;
    Motion motion_ = Motion::Stopped;
    int address_ = 0;
    Sector sector_;
    std::size_t framesHeard_ = 0; // of the sector at the address
};

} // namespace zelto::launcher
