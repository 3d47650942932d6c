/*
 * Tells why a wait is over and sleeps on descriptors, with the signals that end a process arriving
 * on one more descriptor. CatchEndSignals opens that one; SleepOn watches it beside the caller's
 * and turns a signal into RunEnded, which can therefore also leave ReasonToWake.
 */
#include "launcher/event_loop.h"

#include "launcher/errors.h"

#include <algorithm>
#include <csignal>

#include <poll.h>
#include <sys/signalfd.h>
#include <unistd.h>

namespace zelto::launcher {

using platform::Seconds;
using platform::Wake;

namespace {

int endSignals = -1;

timespec ToTimespec(Seconds duration)
{
    using namespace std::chrono;
    // Rounds up, so that a sleep is not cut short of its deadline. 1.5 s becomes 1 s and 500000000
    // ns; a negative duration becomes 0.
    const auto whole = ceil<nanoseconds>(std::clamp<Seconds>(duration, Seconds(0), days(1)));
    return {.tv_sec = whole / seconds(1), .tv_nsec = (whole % seconds(1)).count()};
}

} // namespace

std::optional<Wake> ReasonToWake(const Awaited& awaited, const Hardware& hardware, Audio& audio)
{
    // The order decides when several reasons hold: input goes before a deadline that has also
    // passed.
    if (awaited.input && hardware.InputPending())
        return Wake::Input;
    if ((awaited.speechEnd && !audio.SpeechPosition()) || (awaited.tonesEnd && !audio.TonesSounding()))
        return Wake::SpeechEnd;
    if (awaited.port >= 0 && SleepOn({awaited.port}, Seconds(0)).front())
        return Wake::Port;
    if (awaited.deadline && hardware.Now() >= *awaited.deadline)
        return Wake::Deadline;
    return std::nullopt;
}

void CatchEndSignals()
{
    sigset_t signals;
    sigemptyset(&signals);
    for (const int signal : {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGPIPE})
        sigaddset(&signals, signal);
    // Threads started later inherit this mask; an unblocked signal would take its usual action
    // instead of waiting for signalfd.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    endSignals = signalfd(-1, &signals, SFD_CLOEXEC);
}

std::vector<bool> SleepOn(std::initializer_list<int> descriptors, std::optional<Seconds> limit)
{
    std::vector<pollfd> watched;
    for (const int descriptor : descriptors)
        watched.push_back({.fd = descriptor, .events = POLLIN});
    // Last, so that the caller's descriptors keep their indexes; poll skips it while it is -1.
    watched.push_back({.fd = endSignals, .events = POLLIN});

    const timespec timeout = ToTimespec(limit.value_or(Seconds(0)));
    ppoll(watched.data(), watched.size(), limit ? &timeout : nullptr, nullptr);

    signalfd_siginfo signal{};
    // SIGTERM, number 15, gives status 143, even if other descriptors are ready too.
    if (watched.back().revents != 0 && read(endSignals, &signal, sizeof signal) > 0)
        throw RunEnded{signalStatusBase + static_cast<int>(signal.ssi_signo)};

    std::vector<bool> ready(descriptors.size());
    for (std::size_t index = 0; index < ready.size(); ++index)
        ready[index] = watched[index].revents != 0;
    return ready;
}

} // namespace zelto::launcher
