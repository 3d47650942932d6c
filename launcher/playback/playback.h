// What is played rather than spoken: a program's stream of sound, and the CD.
#pragma once

#include "launcher/playback/cd_drive.h"
#include "launcher/playback/sound_queue.h"

#include <vector>

namespace zelto::launcher {

struct Playback {
    SoundQueue stream;
    CdDrive cd;

    bool Playing() { return stream.Playing() || cd.Playing(); }

    void MixInto(std::span<platform::Frame> frames)
    {
        stream.MixInto(frames);
        cd.MixInto(frames);
    }

    // Lets that much go by unheard.
    void Skip(std::size_t frames)
    {
        while (frames > 0 && Playing()) {
            std::vector<platform::Frame> unheard(std::min<std::size_t>(frames, platform::framesPerSecond));
            MixInto(unheard);
            frames -= unheard.size();
        }
    }
};

} // namespace zelto::launcher
