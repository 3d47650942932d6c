#include "platform/printer.h"

#include "platform/host/handle.h"
#include "platform/link/connection.h"

#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <optional>
#include <string>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zelto::platform {
namespace {

constexpr PrinterStatus ready{0x90};
constexpr PrinterStatus noAnswer{0x00};
constexpr PrinterStatus timedOut{0x01};
constexpr PrinterStatus inputOutputError{0x08};
constexpr PrinterStatus outOfPaper{0x28};

using Clock = std::chrono::steady_clock;

// A printer that takes no byte for this long is busy; for longer than a user would wait, it is not ready.
constexpr std::chrono::seconds patience(5);
constexpr std::chrono::seconds notReadyAfter(10);

// It opens at the first byte and is closed by the host, however the program ends or is replaced.
struct Job {
    std::string destination;
    host::Handle output;
    Clock::time_point lastTaken; // or when the printer was last initialised
};

// Null for a printer that is not mapped.
Job* JobOf(int number)
{
    static std::array<Job, link::portCount> jobs;
    const std::string_view destination = link::Mapping(link::SharedDevices().printers, number);
    if (destination.empty())
        return nullptr;
    Job& job = jobs[number - 1];
    if (job.destination != destination)
        job = {.destination = std::string(destination)};
    return &job;
}

// The launcher runs the command, so that it can tell the user when that fails after the program has ended.
host::Handle StartCommand(int number)
{
    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC) != 0)
        return {};
    const host::Handle input(ends[0]);
    host::Handle output(ends[1]);
    fcntl(output.Get(), F_SETFL, O_NONBLOCK);
    const bool started = link::Ask(link::request::StartPrintCommand{.printer = number}, {}, input.Get());
    return started ? std::move(output) : host::Handle();
}

host::Handle OpenOutput(int number, const std::string& destination)
{
    std::signal(SIGPIPE, SIG_IGN); // a reader that has gone is a printer error
    if (destination.starts_with('|'))
        return StartCommand(number);
    constexpr int flags = O_WRONLY | O_CREAT | O_APPEND | O_NOCTTY | O_NONBLOCK | O_CLOEXEC;
    return host::Handle(open(destination.c_str(), flags, DEFFILEMODE));
}

// Asking must not start a job, so until there is one this only looks at the destination.
bool IsReachable(const Job& job)
{
    if (job.output) {
        pollfd state{.fd = job.output.Get()};
        return poll(&state, 1, 0) <= 0; // with no event asked for, only an error or a hang-up counts
    }
    if (job.destination.starts_with('|') || access(job.destination.c_str(), W_OK) == 0)
        return true;
    if (errno != ENOENT)
        return false;
    const std::string folder = job.destination.substr(0, job.destination.rfind('/') + 1) + '.';
    return access(folder.c_str(), W_OK) == 0;
}

std::optional<PrinterStatus> TakeInjectedStatus()
{
    link::Faults& faults = link::SharedDevices().faults;
    if (faults.printerTimes == 0 || faults.printerAfterBytes > 0)
        return std::nullopt;
    --faults.printerTimes;
    return PrinterStatus{faults.printerStatus};
}

Printed Deliver(int number, std::string_view bytes)
{
    Job* job = JobOf(number);
    if (job && bytes.empty())
        return {0, ready};
    if (job && !job->output) {
        job->output = OpenOutput(number, job->destination);
        job->lastTaken = Clock::now();
    }
    if (!job || !job->output)
        return {0, inputOutputError};

    const auto [count, error] = host::Send(job->output, bytes, patience);
    if (count > 0)
        job->lastTaken = Clock::now();
    switch (error) {
    case 0:
        return {count, ready};
    case ETIMEDOUT:
        return {count, Clock::now() - job->lastTaken < notReadyAfter ? timedOut : inputOutputError};
    case ENOSPC: // as the host's printer drivers say it
        return {count, outOfPaper};
    default:
        return {count, inputOutputError};
    }
}

} // namespace

PrinterStatus AskPrinter(int number)
{
    if (const auto injected = TakeInjectedStatus())
        return *injected;
    const Job* job = JobOf(number);
    if (!job)
        return noAnswer;
    return IsReachable(*job) ? ready : inputOutputError;
}

PrinterStatus InitialisePrinter(int number)
{
    if (const auto injected = TakeInjectedStatus())
        return *injected;
    Job* job = JobOf(number);
    if (job && !IsReachable(*job))
        job->output = {}; // the next byte tries afresh
    if (job)
        job->lastTaken = Clock::now();
    return job && IsReachable(*job) ? ready : inputOutputError;
}

Printed SendToPrinter(int number, std::string_view bytes)
{
    link::Faults& faults = link::SharedDevices().faults;
    if (faults.printerTimes == 0)
        return Deliver(number, bytes);

    const Printed before = Deliver(number, bytes.substr(0, faults.printerAfterBytes));
    faults.printerAfterBytes -= static_cast<int>(before.count);
    const auto injected = before.count < bytes.size() ? TakeInjectedStatus() : std::nullopt;
    if (!injected || injected->Failed())
        return {before.count, injected.value_or(before.status)};

    const Printed after = Deliver(number, bytes.substr(before.count));
    return {before.count + after.count, after.status.Failed() ? after.status : *injected};
}

} // namespace zelto::platform
