// The record, beside a recording, of what the voice really said and when: each stretch as it begins to be
// heard and as it ends or is cut, the stretches stopped before a sound of them, the speaker's tones and the
// keys that went down.
// It knows neither threads nor the host's clock: its time is the recording's, counted in the frames that
// have been mixed. docs/TESTING.md gives its lines.
#pragma once

#include "platform/host/handle.h"

#include <deque>
#include <filesystem>
#include <optional>
#include <string>

namespace zelto::launcher {

class SpeechRecord {
public:
    // The recording's path with ".txt" added. Throws std::runtime_error, in Italian, when it cannot be
    // created.
    explicit SpeechRecord(const std::filesystem::path& recording);
    SpeechRecord(const SpeechRecord&) = delete;
    SpeechRecord& operator=(const SpeechRecord&) = delete;
    // What is still to be heard is cut by the end of the run.
    ~SpeechRecord();

    // The calls follow the voice: a stretch is given, synthesised in order, and then heard.
    void Given(std::string_view text);
    void Synthesised(std::size_t frames);
    void SynthesisEnded();
    // Before each buffer is mixed: whether the speaker's tones sound in it.
    void TonesSound(bool sounding);
    void Mixed(std::size_t frames);
    void Stopped();
    void KeyPressed(std::string name);

private:
    struct Stretch {
        std::string text; // in code page 850
        std::size_t framesLeft = 0;
        bool begun = false;
        bool synthesised = false;
    };

    Stretch* Synthesising();
    void TakeEnded();
    void Write(const std::string& line);
    std::string Now() const;

    platform::host::Handle file_;
    std::deque<Stretch> stretches_; // given and not yet heard to their end, the one heard first
    std::size_t mixed_ = 0;
    std::optional<std::size_t> tonesSince_;
    std::string unanswered_; // the latest key that no stretch heard whole has followed
};

} // namespace zelto::launcher
