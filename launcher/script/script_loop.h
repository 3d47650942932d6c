// The script console: an event loop in virtual time, which takes its keys from steps and writes a transcript.
#pragma once

#include "launcher/event_loop.h"
#include "launcher/root.h"
#include "launcher/script/steps.h"

#include <deque>
#include <ostream>

namespace zelto::launcher {

class ScriptLoop : public EventLoop {
public:
    ScriptLoop(Hardware& hardware, SteppedAudio& audio, const Root& root, std::ostream& transcript,
               std::ostream& errors)
        : hardware_(hardware), audio_(audio), root_(root), transcript_(transcript), errors_(errors)
    {
    }

    void Add(const std::vector<Step>& steps);
    void DropSteps() { steps_.clear(); }

    // Runs the `expect` and `screen` steps that end the script, if nothing else is left of it.
    void RunClosingChecks();

    Audio& Sound() override { return audio_; }
    void AwaitRequest(int connection) override;
    platform::Wake Wait(const Awaited& awaited) override;

    void NoteStart(const std::string& program, const std::vector<std::string>& arguments) override;
    void NoteSpeech(std::string_view text) override;
    void NoteSpeechStopped() override;
    void NoteTone(double hertz, platform::Seconds duration) override;
    void NoteLastGlance() override;
    void NoteEnd(int status) override;

protected:
    // The program waits for the user and no step is left. The run ends, unless a derived loop adds more.
    virtual void RunOutOfSteps();

    void Press(const Step& step);

private:
    std::optional<platform::Instant> NextEvent(const Awaited& awaited) const;
    bool PassTime(const Awaited& awaited, std::optional<platform::Instant> until);
    void AdvanceTo(platform::Instant instant);

    Step TakeStep();
    void RunNextStep();
    void Check(const Step& step);
    void WriteScreen();
    [[noreturn]] void Fail(const Step& step, const std::string& reason);

    const Step* Trigger() const;
    void Arm();
    void Fire();

    Hardware& hardware_;
    SteppedAudio& audio_;
    const Root& root_;
    std::ostream& transcript_;
    std::ostream& errors_;

    std::deque<Step> steps_;
    std::string said_;                       // since the last key, in UTF-8
    platform::Instant speechEnd_;            // of all that the voice has been given
    platform::Instant pauseEnd_;             // of the last `wait` step
    std::optional<platform::Instant> keyAt_; // once the speech of a `during` step has come
};

} // namespace zelto::launcher
