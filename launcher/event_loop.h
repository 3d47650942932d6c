// Where time passes and keys come from: in real time at a console, or in virtual time under a script.
// Whatever waits here may throw RunEnded.
#pragma once

#include "launcher/audio/audio.h"
#include "launcher/hardware.h"
#include "platform/link/requests.h"

#include <initializer_list>

namespace zelto::launcher {

struct Awaited : platform::link::request::Wait {
    int port = -1;
    int connection = -1; // of the program that waits: it may be killed meanwhile
};

class EventLoop {
public:
    virtual ~EventLoop() = default;

    virtual Audio& Sound() = 0;

    // Returns when the running program has sent a request, or has ended.
    virtual void AwaitRequest(int connection) = 0;

    virtual platform::Wake Wait(const Awaited& awaited) = 0;

    // What the programs do, as far as a script cares. Speech and tones have just been handed to Sound().
    virtual void NoteStart(const std::string& /*program*/, const std::vector<std::string>& /*arguments*/) {}
    virtual void NoteSpeech(std::string_view /*text*/) {}
    virtual void NoteSpeechStopped() {}
    virtual void NoteTone(double /*hertz*/, platform::Seconds /*duration*/) {}
    virtual void NoteLastGlance() {}
    virtual void NoteEnd(int /*status*/) {}
};

// Why the wait is over, if it is.
std::optional<platform::Wake> ReasonToWake(const Awaited& awaited, const Hardware& hardware, Audio& audio);

// Makes the signals that ask a process to end throw RunEnded out of SleepOn. To be called before any thread
// starts.
void CatchEndSignals();

// Sleeps until one of the descriptors is readable or closed, and tells which are. Negative ones are ignored.
std::vector<bool> SleepOn(std::initializer_list<int> descriptors,
                          std::optional<platform::Seconds> limit = {});

} // namespace zelto::launcher
