/*
 * Passes a program's sampled sound to the launcher as requests; the queue is held there, not here.
 */
#include "platform/sound.h"

#include "platform/link/connection.h"

namespace zelto::platform {

bool SoundPresent()
{
    return !link::SharedDevices().faults.soundAbsent && link::Ask(link::request::SoundPresent{});
}

void QueueSound(std::span<const Frame> frames)
{
    // An empty span sends no request. The frames travel as their raw bytes, so the length is in
    // bytes.
    if (!frames.empty())
        link::Ask(link::request::QueueSound{},
                  {reinterpret_cast<const char*>(frames.data()), frames.size_bytes()});
}

Seconds SoundQueued()
{
    return link::Ask(link::request::SoundQueued{});
}

void PauseSound(bool paused)
{
    link::Ask(link::request::PauseSound{.paused = paused});
}

void StopSound()
{
    link::Ask(link::request::StopSound{});
}

} // namespace zelto::platform
