// The one way to wait. A program polls what it cares about, and sleeps here when there is nothing.
#pragma once

#include "platform/clock.h"

#include <optional>

namespace zelto::platform {

class SerialPort;

struct WaitFor {
    bool input = true;                // a keyboard or mouse event that no poll has taken yet
    bool speechEnd = false;           // the voice is silent
    const SerialPort* port = nullptr; // a byte can be read; while this is awaited, time is real
    std::optional<Instant> deadline;
    bool playing =
        false; // the deadline only serves a file or a disc being played: a script does not wait for it
};

enum class Wake { Input, SpeechEnd, Port, Deadline };

// Returns as soon as one of the conditions holds, at once if it does already.
Wake Wait(const WaitFor& conditions = {});

} // namespace zelto::platform
