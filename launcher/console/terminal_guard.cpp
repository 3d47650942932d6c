#include "launcher/console/terminal_guard.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>

namespace zelto::launcher {

namespace {

std::atomic<TerminalGuard*> active = nullptr;

bool Unclaimed(int signal)
{
    struct sigaction action {};
    sigaction(signal, nullptr, &action);
    return action.sa_handler == SIG_DFL;
}

} // namespace

TerminalGuard::TerminalGuard(const Bell& resized) : resized_(resized)
{
    tcgetattr(STDIN_FILENO, &settings_);
    std::atexit(Restore);

    for (const int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP, SIGSYS})
        Catch(signal, OnFatalSignal);
    // The usual ways to end a process are missing here: the launcher reads those and ends in good order.
    for (const int signal : {SIGALRM, SIGUSR1, SIGUSR2, SIGXCPU, SIGXFSZ}) {
        if (Unclaimed(signal))
            Catch(signal, OnFatalSignal);
    }
    // A suspended launcher would leave the shell in a raw terminal.
    Catch(SIGTSTP, [](int) {});
    Catch(SIGWINCH, OnResize);
    active = this;
}

TerminalGuard::~TerminalGuard()
{
    active = nullptr;
    // Also drops what is unread, such as the release of the last key, which the shell would take for typing.
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &settings_);
    for (const auto& [signal, action] : replaced_)
        sigaction(signal, &action, nullptr);
}

void TerminalGuard::Catch(int signal, void (*handler)(int))
{
    struct sigaction action {};
    action.sa_handler = handler;
    action.sa_flags = SA_RESTART;
    sigaction(signal, &action, &replaced_[signal]);
}

void TerminalGuard::Restore()
{
    if (const TerminalGuard* guard = active) {
        SendToTerminal(guard->farewell_);
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &guard->settings_);
    }
}

void TerminalGuard::OnFatalSignal(int signal)
{
    Restore();
    if (const TerminalGuard* guard = active)
        sigaction(signal, &guard->replaced_.at(signal), nullptr);
    else
        std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void TerminalGuard::OnResize(int)
{
    if (const TerminalGuard* guard = active)
        guard->resized_.Ring();
}

void SendToTerminal(std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = write(STDOUT_FILENO, bytes.data(), bytes.size());
        if (written > 0)
            bytes.remove_prefix(written);
        else if (errno != EINTR)
            return;
    }
}

} // namespace zelto::launcher
