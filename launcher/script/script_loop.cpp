/*
 * Plays the steps of a script against running programs in virtual time and writes down what they
 * do. Wait() drives it: while there is no reason to wake, it runs the next step if the program
 * waits for the user in silence, and otherwise moves clock and audio on to the next event. Keys go
 * to the hardware, notes to the transcript, and said_ keeps the speech for later checks. A
 * `during` or `busy` step has Fire() press the next key while the program is still occupied. A
 * thrown RunEnded ends the run.
 */
#include "launcher/script/script_loop.h"

#include "launcher/errors.h"
#include "platform/code_page.h"

#include <algorithm>
#include <cmath>

namespace zelto::launcher {

using platform::Instant;
using platform::Seconds;
using platform::Wake;
using Kind = Step::Kind;

namespace {

// A wait of up to a second just elapses. The excess absorbs the rounding of the deadline.
constexpr Seconds longestShortWait(1.000001);

// The other end of a serial line gets this long to speak before the script goes on.
constexpr Seconds portQuietTime(0.3);

// Sound that has less than this left still moves the clock by this much.
constexpr Seconds leastAdvance(0.0001);

} // namespace

void ScriptLoop::Add(const std::vector<Step>& steps)
{
    // A trigger already in force is left alone: arming again would give back its spent glances and
    // forget a key already timed.
    const bool wasArmed = Trigger() != nullptr;
    steps_.insert(steps_.end(), steps.begin(), steps.end());
    if (!wasArmed)
        Arm();
}

void ScriptLoop::RunClosingChecks()
{
    if (std::ranges::all_of(steps_, &Step::IsCheck))
        while (!steps_.empty())
            Check(TakeStep());
}

void ScriptLoop::AwaitRequest(int connection)
{
    while (!SleepOn({connection}).front()) {
    }
}

Wake ScriptLoop::Wait(const Awaited& awaited)
{
    const Instant start = hardware_.Now();
    // With nothing playing, a deadline 1 s away is a plain delay and takes no step; one 2 s away
    // counts as waiting for the user.
    const bool waitsForUser = awaited.input && (awaited.playing || !awaited.deadline ||
                                                *awaited.deadline - start > longestShortWait);
    if (waitsForUser && awaited.port >= 0)
        pauseEnd_ = std::max(pauseEnd_, start + portQuietTime);

    for (;;) {
        if (keyAt_ && hardware_.Now() >= *keyAt_)
            Fire();
        if (const auto reason = ReasonToWake(awaited, hardware_, audio_))
            return *reason;

        if (waitsForUser && hardware_.Now() >= pauseEnd_ && !audio_.SpeechPosition())
            RunNextStep();
        else if (!PassTime(awaited, NextEvent(awaited)))
            return Wake::Deadline;
    }
}

// The first moment at which a wait may find things changed.
std::optional<Instant> ScriptLoop::NextEvent(const Awaited& awaited) const
{
    const Instant now = hardware_.Now();
    std::optional<Instant> next = awaited.deadline;
    const auto consider = [&](Instant instant) { next = std::min(instant, next.value_or(instant)); };
    if (keyAt_)
        consider(*keyAt_);
    // A pause already over must not count, or the wait would aim at a moment in the past.
    if (pauseEnd_ > now)
        consider(pauseEnd_);
    // Without the least advance, a remainder of zero would name the present moment, and Wait()
    // could go round without time moving.
    if (audio_.SpeechPosition())
        consider(now + std::max(audio_.SpeechLeft(), leastAdvance));
    if (awaited.tonesEnd)
        consider(now + std::max(audio_.TonesLeft(), leastAdvance));
    return next;
}

// False when the program that waits has gone.
bool ScriptLoop::PassTime(const Awaited& awaited, std::optional<Instant> until)
{
    // With a known moment and no port, nothing real is awaited, so the clock jumps. A port's other
    // end lives in real time, hence the real sleep below.
    if (until && awaited.port < 0) {
        AdvanceTo(*until);
        return true;
    }

    const Instant now = hardware_.Now();
    const auto realStart = std::chrono::steady_clock::now();
    const auto limit = until ? std::optional(*until - now) : std::nullopt;
    const bool gone = SleepOn({awaited.connection, awaited.port}, limit).front();
    const Instant reached = now + (std::chrono::steady_clock::now() - realStart);
    // Data after 0.1 s of a 0.3 s limit moves the clock by 0.1 s; oversleeping to 0.31 s still
    // moves it by 0.3 s.
    AdvanceTo(std::min(reached, until.value_or(reached)));
    return !gone;
}

void ScriptLoop::AdvanceTo(Instant instant)
{
    // The audio goes first, as its share is measured from the clock's old time.
    audio_.Advance(instant - hardware_.Now());
    hardware_.State().clock.AdvanceTo(instant);
}

Step ScriptLoop::TakeStep()
{
    Step step = std::move(steps_.front());
    steps_.pop_front();
    return step;
}

void ScriptLoop::RunOutOfSteps()
{
    audio_.Advance(audio_.TonesLeft());
    transcript_ << "waiting" << std::endl;
    throw RunEnded{};
}

void ScriptLoop::RunNextStep()
{
    if (steps_.empty()) {
        RunOutOfSteps();
        return;
    }

    // A trigger that comes up here has missed its moment, since the program is already waiting in
    // silence; that fails the run.
    const Step step = TakeStep();
    if (step.IsInput())
        Press(step);
    else if (step.IsCheck())
        Check(step);
    else if (step.kind == Kind::Wait)
        pauseEnd_ = hardware_.Now() + step.duration;
    else if (step.kind == Kind::During)
        Fail(step, "il programma attende un tasto senza aver detto \"" + step.text + "\"");
    else
        Fail(step, "il programma attende un tasto prima della fine di \"busy\"");
}

void ScriptLoop::Press(const Step& step)
{
    // Letting go of a key is not a new key: what it made the program say can still be expected.
    if (step.kind != Kind::Release) {
        transcript_ << "key " << step.text << std::endl;
        said_.clear();
    }
    for (const KeyEvent& event : step.events)
        hardware_.Feed(event, step.text);
    if (step.kind == Kind::Click)
        for (const bool pressed : {true, false})
            hardware_.Feed(platform::MouseState{pressed, step.click.row, step.click.column});
    Arm();
}

void ScriptLoop::Check(const Step& step)
{
    if (step.kind == Kind::Screen)
        WriteScreen();
    else if (said_.find(step.text) == std::string::npos)
        Fail(step, "atteso \"" + step.text + "\", ma è stato detto \"" + said_ + "\"");
}

void ScriptLoop::WriteScreen()
{
    int number = 0;
    for (const std::string& row : hardware_.ScreenText())
        transcript_ << "row " << ++number << (row.empty() ? "" : " ") << row << '\n';
    transcript_.flush();
}

void ScriptLoop::Fail(const Step& step, const std::string& reason)
{
    Complain(errors_, "copione, riga " + std::to_string(step.line) + ": " + reason);
    throw RunEnded{failedStepStatus};
}

// The `during` or `busy` step that times the next key, if there is one.
const Step* ScriptLoop::Trigger() const
{
    // Checks and waits in front are passed over. An input found first needs no trigger and is
    // pressed in its turn. The pointer holds until steps_ changes.
    const auto found =
        std::ranges::find_if(steps_, [](const Step& s) { return s.IsInput() || s.IsTrigger(); });
    return found != steps_.end() && found->IsTrigger() ? &*found : nullptr;
}

void ScriptLoop::Arm()
{
    const Step* trigger = Trigger();
    hardware_.State().glancesLeft = trigger ? trigger->glances : 0;
    keyAt_.reset();
}

// The trigger's moment has come: everything up to the next key happens at once.
void ScriptLoop::Fire()
{
    keyAt_.reset();
    // A pause still running is cut short, and `wait` steps on the way to the key are dropped, as
    // is the trigger itself.
    pauseEnd_ = hardware_.Now();
    while (!steps_.empty()) {
        const Step step = TakeStep();
        if (step.IsCheck())
            Check(step);
        if (step.IsInput()) {
            Press(step);
            return;
        }
    }
}

void ScriptLoop::NoteStart(const std::string& program, const std::vector<std::string>& arguments)
{
    const HandOver handOver = root_.ReadHandOver();
    transcript_ << "run " << program << ' ' << handOver.code;
    if (arguments.empty() && !handOver.argument.empty())
        transcript_ << ' ' << platform::ToUtf8(handOver.argument);
    for (const std::string& argument : arguments)
        transcript_ << ' ' << argument;
    transcript_ << std::endl;
}

void ScriptLoop::NoteSpeech(std::string_view text)
{
    const std::string stretch = platform::ToUtf8(text);
    transcript_ << "say " << stretch << std::endl;
    const std::size_t saidBefore = said_.size();
    said_ += (said_.empty() ? "" : " ") + stretch;

    // The audio must already hold this stretch, as SpeechLeft() is taken to include it. The
    // stretch begins when earlier speech ends, or now.
    const Instant start = std::max(hardware_.Now(), speechEnd_);
    speechEnd_ = hardware_.Now() + audio_.SpeechLeft();

    const Step* trigger = Trigger();
    if (keyAt_ || !trigger || trigger->kind != Kind::During)
        return;
    // The match must reach into the new stretch. When "due" follows "uno" (3 bytes), "uno due"
    // ends at 7, beyond 3, and counts; "uno" ends at 3 and does not count again.
    const std::size_t found = said_.rfind(trigger->text);
    // The key falls in the middle: a stretch from 2 s to 4 s gets it at 3 s.
    if (found != std::string::npos && found + trigger->text.size() > saidBefore)
        keyAt_ = start + (speechEnd_ - start) / 2;
}

void ScriptLoop::NoteSpeechStopped()
{
    speechEnd_ = hardware_.Now();
    // The trigger stays in the queue, where later speech can time it again.
    keyAt_.reset();
}

void ScriptLoop::NoteTone(double hertz, Seconds duration)
{
    transcript_ << "tone " << std::lround(hertz) << ' ' << std::lround(duration.count() * 1000) << std::endl;
}

void ScriptLoop::NoteLastGlance()
{
    Fire();
}

void ScriptLoop::NoteEnd(int status)
{
    transcript_ << "end " << status << std::endl;
    for (const std::string& name : hardware_.Keys().Unread())
        transcript_ << "unused " << name << std::endl;
    // Checks still count and can fail the run. Keys and clicks that were not pressed are listed as
    // unused, like the unread ones above; the other steps vanish without a word.
    while (!steps_.empty()) {
        const Step step = TakeStep();
        if (step.IsCheck())
            Check(step);
        else if (step.kind == Kind::Key || step.kind == Kind::Click)
            transcript_ << "unused " << step.text << std::endl;
    }
}

} // namespace zelto::launcher
