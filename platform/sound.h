// A stream of sampled sound, heard beside the voice. A program keeps a little of it queued, and comes back
// with more before that runs out.
#pragma once

#include "platform/frame.h"

#include <span>

namespace zelto::platform {

// False when there is no sound card: queued sound then takes its time all the same, unheard.
bool SoundPresent();

void QueueSound(std::span<const Frame> frames);

// How much has not been heard yet.
Seconds SoundQueued();

void PauseSound(bool paused);

// Drops the queue and ends a pause.
void StopSound();

} // namespace zelto::platform
