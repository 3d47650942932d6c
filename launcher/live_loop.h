// The event loop of a user at a console.
#pragma once

#include "launcher/event_loop.h"

namespace zelto::launcher {

class LiveLoop : public EventLoop {
public:
    LiveLoop(Hardware& hardware, Console& console, LiveAudio& audio)
        : hardware_(hardware), console_(console), audio_(audio)
    {
    }

    Audio& Sound() override { return audio_; }
    void AwaitRequest(int connection) override;
    platform::Wake Wait(const Awaited& awaited) override;

private:
    void Show();
    void TakeConsoleEvents();

    // Sleeps until anything happens, and tells whether it was on the connection.
    bool Sleep(int connection, int port, std::optional<platform::Instant> until);

    Hardware& hardware_;
    Console& console_;
    LiveAudio& audio_;
    platform::Instant nextFrame_;
};

} // namespace zelto::launcher
