/*
 * Passes sound frames, first in, first out, from the thread that adds them to the one that mixes
 * them, under one mutex; a paused queue keeps its frames and gives none.
 */
#include "launcher/playback/sound_queue.h"

namespace zelto::launcher {

void SoundQueue::Add(std::span<const platform::Frame> frames)
{
    const std::lock_guard lock(mutex_);
    frames_.insert(frames_.end(), frames.begin(), frames.end());
}

void SoundQueue::Pause(bool paused)
{
    const std::lock_guard lock(mutex_);
    paused_ = paused;
}

void SoundQueue::Stop()
{
    const std::lock_guard lock(mutex_);
    frames_.clear();
    // Without this, sound added after a stop would stay paused.
    paused_ = false;
}

bool SoundQueue::Playing()
{
    const std::lock_guard lock(mutex_);
    return !paused_ && !frames_.empty();
}

std::size_t SoundQueue::FramesLeft()
{
    const std::lock_guard lock(mutex_);
    return frames_.size();
}

void SoundQueue::MixInto(std::span<platform::Frame> frames)
{
    const std::lock_guard lock(mutex_);
    if (paused_)
        return;
    // When the queue runs dry, the rest of the caller's frames stay as they were.
    for (platform::Frame& frame : frames.first(std::min(frames.size(), frames_.size()))) {
        frame += frames_.front();
        frames_.pop_front();
    }
}

} // namespace zelto::launcher
