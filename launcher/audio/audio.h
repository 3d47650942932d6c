// All that is heard: the voice, the speaker's tones and what the players play, mixed.
#pragma once

#include "launcher/playback/playback.h"
#include "platform/clock.h"
#include "platform/voice.h"

#include <filesystem>
#include <memory>

namespace zelto::launcher {

class Audio {
public:
    virtual ~Audio() = default;

    // As in platform/voice.h; the text is in code page 850.
    virtual void Say(std::string_view text, const platform::VoiceSettings& settings) = 0;
    virtual void StopSpeech() = 0;
    virtual std::optional<std::size_t> SpeechPosition() = 0;

    virtual void Tone(double hertz, platform::Seconds duration) = 0;
    virtual bool TonesSounding() = 0;

    // False only where a sound card was wanted and there is none.
    virtual bool HasOutput() const { return true; }

    // To be called when the playback is given something to play.
    virtual void Rouse() {}

    Playback playback;
};

// Runs by itself, in real time.
class LiveAudio : public Audio {
public:
    // Becomes readable when the speech or the tones end, and stays so until Acknowledge.
    virtual int Descriptor() const = 0;
    virtual void Acknowledge() = 0;

    // For the record of what was heard, which a recording has beside it.
    virtual void KeyPressed(std::string name) = 0;
};

// Moves only when a script's virtual clock does.
class SteppedAudio : public Audio {
public:
    virtual void Advance(platform::Seconds duration) = 0;
    virtual platform::Seconds SpeechLeft() = 0;
    virtual platform::Seconds TonesLeft() = 0;
};

// To the sound card (or nowhere, if there is none), or in its place to a WAV file, beside which the stretches
// heard are written down as speech_record.h tells.
std::unique_ptr<LiveAudio> OpenLiveAudio(const std::optional<std::filesystem::path>& recording);

// Really synthesises, into a WAV file.
std::unique_ptr<SteppedAudio> OpenRecordedAudio(const std::filesystem::path& recording);

// Makes no sound: a stretch lasts as long as its length and the rate suggest.
std::unique_ptr<SteppedAudio> OpenSilentAudio();

} // namespace zelto::launcher
