// The stream behind platform/sound.h. One thread may fill it while another takes its frames.
#pragma once

#include "platform/frame.h"

#include <deque>
#include <mutex>
#include <span>

namespace zelto::launcher {

class SoundQueue {
public:
    void Add(std::span<const platform::Frame> frames);
    void Pause(bool paused);
    void Stop();

    bool Playing();
    std::size_t FramesLeft();
    void MixInto(std::span<platform::Frame> frames);

private:
    std::mutex mutex_;
    std::deque<platform::Frame> frames_;
    bool paused_ = false;
};

} // namespace zelto::launcher
