/*
 * Plays the far end of a serial line over a pseudo-terminal, whose slave side a program opens as
 * its port. A listener thread and the test's own calls both move bytes through Exchange, under one
 * mutex: what comes in passes through Hear into heard and may queue replies in outgoing, which
 * goes out as the line takes it. The bell wakes the listener when bytes are left to send or it has
 * to stop.
 */
#include "tests/support/pty.h"

#include "platform/host/handle.h"

#include <array>
#include <cerrno>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <termios.h>
#include <unistd.h>

namespace zelto::test {

using platform::host::Handle;

struct Pty::State {
    Handle master{posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC)};
    Handle slave; // held open, or the line would hang up whenever a program closes the port
    Handle bell{eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)};
    std::string path;
    // Members are destroyed in reverse order, the mutex before this thread, so HangUp has to join
    // it first.
    std::jthread listener;

    std::mutex mutex; // for all that follows
    std::condition_variable arrived;
    std::string heard;
    // How much of heard the test has taken; heard itself only grows, so a prompt is found even if
    // it comes in pieces.
    std::size_t taken = 0;
    std::string outgoing;
    std::vector<std::pair<std::string, std::string>> answers;
    bool modem = false;
    std::string line;

    void Hear(char byte)
    {
        heard += byte;
        for (const auto& [prompt, reply] : answers) {
            if (heard.ends_with(prompt))
                outgoing += reply;
        }
        if (byte != '\r' && byte != '\n') {
            line += byte;
            return;
        }
        // "ATZ" and a carriage return bring back the line, then OK. A line feed after the return
        // ends an empty line, which gets no reply.
        if (modem && (line.starts_with("AT") || line.starts_with("at")))
            outgoing += line + "\r\r\nOK\r\n";
        line.clear();
    }

    // Moves all the bytes that can be moved now, both ways.
    void Exchange()
    {
        // The caller holds the mutex. The master does not block, so read fails once nothing is
        // left, which ends the loop.
        std::array<char, 4096> block{};
        for (ssize_t got = 0; (got = read(master.Get(), block.data(), block.size())) > 0;) {
            for (const char byte : std::string_view(block.data(), got))
                Hear(byte);
            arrived.notify_all();
        }
        if (const ssize_t sent = outgoing.empty() ? 0 : write(master.Get(), outgoing.data(), outgoing.size());
            sent > 0)
            outgoing.erase(0, sent);
        // After a partial write the listener may be asleep without watching for room, so another
        // thread has to ring.
        if (!outgoing.empty() && std::this_thread::get_id() != listener.get_id())
            eventfd_write(bell.Get(), 1);
    }

    void Listen(const std::stop_token& stop)
    {
        const std::stop_callback wake(stop, [this] { eventfd_write(bell.Get(), 1); });
        while (!stop.stop_requested()) {
            std::array<pollfd, 2> watched{{{master.Get(), POLLIN}, {bell.Get(), POLLIN}}};
            {
                const std::scoped_lock lock(mutex);
                Exchange();
                // Only while something waits: a line with room would otherwise end each poll at
                // once.
                if (!outgoing.empty())
                    watched[0].events |= POLLOUT;
            }
            poll(watched.data(), watched.size(), -1);
            eventfd_t rings = 0;
            eventfd_read(bell.Get(), &rings);
        }
    }
};

Pty::Pty() : state_(std::make_unique<State>())
{
    const int master = state_->master.Get();
    std::array<char, 64> path{};
    if (grantpt(master) != 0 || unlockpt(master) != 0 || ptsname_r(master, path.data(), path.size()) != 0)
        throw std::system_error(errno, std::generic_category(), "pseudo-terminal");
    state_->path = path.data();
    state_->slave = Handle(open(path.data(), O_RDWR | O_NOCTTY | O_CLOEXEC));

    // What is sent before the port is opened must be neither echoed nor edited.
    termios settings{};
    tcgetattr(state_->slave.Get(), &settings);
    cfmakeraw(&settings);
    tcsetattr(state_->slave.Get(), TCSANOW, &settings);

    // Held until listener is assigned, since Exchange on the new thread reads its id.
    const std::scoped_lock lock(state_->mutex);
    state_->listener =
        std::jthread([state = state_.get()](const std::stop_token& stop) { state->Listen(stop); });
}

Pty::~Pty()
{
    HangUp();
}

const std::string& Pty::Path() const
{
    return state_->path;
}

std::string Pty::AsPort(int number) const
{
    return std::to_string(number) + '=' + state_->path;
}

std::string Pty::Received()
{
    const std::scoped_lock lock(state_->mutex);
    state_->Exchange();
    return state_->heard.substr(state_->taken);
}

std::string Pty::TakeReceived()
{
    std::string bytes = Received();
    // Received has released the mutex, which cannot be locked twice. Bytes that come in between
    // stay for the next call, as taken moves only by what is returned.
    const std::scoped_lock lock(state_->mutex);
    state_->taken += bytes.size();
    return bytes;
}

bool Pty::WaitFor(std::string_view bytes)
{
    std::unique_lock lock(state_->mutex);
    return state_->arrived.wait_for(lock, std::chrono::seconds(10), [&] {
        return state_->heard.find(bytes, state_->taken) != std::string::npos;
    });
}

void Pty::Send(std::string_view bytes)
{
    const std::scoped_lock lock(state_->mutex);
    state_->outgoing += bytes;
    state_->Exchange();
}

void Pty::Answer(std::string_view prompt, std::string_view reply)
{
    const std::scoped_lock lock(state_->mutex);
    state_->answers.emplace_back(prompt, reply);
}

void Pty::AnswerLikeModem()
{
    const std::scoped_lock lock(state_->mutex);
    state_->modem = true;
}

void Pty::Stall()
{
    // Stops the terminal's output, not just this descriptor's, so a program's writes to the port
    // are held up too.
    tcflow(state_->slave.Get(), TCOOFF);
}

void Pty::Resume()
{
    tcflow(state_->slave.Get(), TCOON);
}

void Pty::HangUp()
{
    if (!state_->listener.joinable())
        return;
    state_->listener.request_stop();
    state_->listener.join();
    const std::scoped_lock lock(state_->mutex);
    // Picks up the last bytes before the master is closed, as the listener no longer does.
    state_->Exchange();
    state_->master = {};
}

} // namespace zelto::test
