/*
 * Keeps the console drawn and its input flowing while a program works or waits. AwaitRequest draws
 * a frame whenever one is due until the connection has something, and Wait draws and sleeps until
 * there is a reason to wake. Both go through Sleep, which passes keys and clicks to the hardware,
 * and both move nextFrame_.
 */
#include "launcher/live_loop.h"

#include "launcher/errors.h"

namespace zelto::launcher {

using platform::Instant;
using platform::Seconds;
using platform::Wake;

namespace {

// How often the screen is looked at while a program works. One that waits cannot change it.
constexpr Seconds frameTime(0.04);

} // namespace

void LiveLoop::AwaitRequest(int connection)
{
    do {
        if (hardware_.Now() >= nextFrame_)
            Show();
    } while (!Sleep(connection, -1, nextFrame_));
}

Wake LiveLoop::Wait(const Awaited& awaited)
{
    for (bool shown = false;; shown = true) {
        // Looked for before the first drawing, so a reason that is already there costs no drawing
        // and leaves nextFrame_ alone.
        if (const auto reason = ReasonToWake(awaited, hardware_, audio_)) {
            // Drawing must not come between a key and its answer.
            if (shown)
                nextFrame_ = hardware_.Now() + frameTime;
            return *reason;
        }
        Show();
        if (Sleep(awaited.connection, awaited.port, awaited.deadline))
            return Wake::Deadline;
    }
}

void LiveLoop::Show()
{
    console_.Show(hardware_.Screen());
    hardware_.State().plainTerminal = console_.NeedsSubstitutes();
    // Counted from the end of the drawing, so a slow one does not make the next due at once.
    nextFrame_ = hardware_.Now() + frameTime;
}

void LiveLoop::TakeConsoleEvents()
{
    for (const ConsoleEvent& event : console_.TakeEvents()) {
        if (const auto* key = std::get_if<KeyEvent>(&event)) {
            if (key->pressed)
                audio_.KeyPressed(NameOf(*key));
            hardware_.Feed(*key);
        } else if (const auto* mouse = std::get_if<platform::MouseState>(&event))
            hardware_.Feed(*mouse);
        else
            throw RunEnded{};
    }
}

bool LiveLoop::Sleep(int connection, int port, std::optional<Instant> until)
{
    enum { Program, User, Sounds };
    const auto limit = until ? std::optional(*until - hardware_.Now()) : std::nullopt;
    const auto ready = SleepOn({connection, console_.Descriptor(), audio_.Descriptor(), port}, limit);
    // Done even if the connection is ready too, so the keys are fed before the caller turns to the
    // request.
    if (ready[User])
        TakeConsoleEvents();
    if (ready[Sounds])
        audio_.Acknowledge();
    return ready[Program];
}

} // namespace zelto::launcher
