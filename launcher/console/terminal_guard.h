// Leaves the terminal as it was found, however the launcher ends: by return, exit(), a signal or a crash.
#pragma once

#include "launcher/bell.h"

#include <csignal>
#include <map>
#include <string>

#include <termios.h>

namespace zelto::launcher {

// There is one at a time, made before ncurses starts.
class TerminalGuard {
public:
    // Rings the bell whenever the terminal changes size.
    explicit TerminalGuard(const Bell& resized);
    TerminalGuard(const TerminalGuard&) = delete;
    TerminalGuard& operator=(const TerminalGuard&) = delete;
    ~TerminalGuard();

    // The bytes that undo what has been asked of the terminal, for when there is no orderly end.
    void SetFarewell(std::string bytes) { farewell_ = std::move(bytes); }

private:
    static void Restore();
    static void OnFatalSignal(int signal);
    static void OnResize(int signal);
    void Catch(int signal, void (*handler)(int));

    const Bell& resized_;
    termios settings_{};
    std::string farewell_;
    std::map<int, struct sigaction> replaced_;
};

// Writes to the terminal, past ncurses. Safe in a signal handler.
void SendToTerminal(std::string_view bytes);

} // namespace zelto::launcher
