// The resident voice. It belongs to the launcher, so it goes on speaking across a hand-over.
// Two drivers lead to it: this one, which takes typed requests, and the one of command_voice.h.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace zelto::platform {

// In the driver's own units.
struct VoiceSettings {
    int intonation = 5; // 2 (flat) to 10 (lively)
    int rate = 100;     // 37 to 200; the normal voice runs from 50 to 170
    int pitch = -3;     // -7 to 30
    int volume = -6;    // -28 to 25
    int timbre = 0;     // 0 to 4

    bool operator==(const VoiceSettings&) const = default;
};

// True even without a sound card: a user who is told "absent" once is left without a voice for good.
bool VoicePresent();

VoiceSettings CurrentVoice();

// Holds for what is said from now on.
void SetVoice(const VoiceSettings& settings);

// Queues one stretch behind whatever is being said, and returns at once.
void Say(std::string_view text);

// Silences the voice and drops its queue.
void StopSpeech();

// The offset in its stretch of the word being heard; nothing when the voice is silent.
std::optional<std::size_t> SpeechPosition();

} // namespace zelto::platform
