/*
 * Closes a host descriptor when its owner goes, and keeps writing to a non-blocking one until the
 * bytes are taken, an error comes or it stalls for too long.
 */
#include "platform/host/handle.h"

#include <cerrno>

#include <poll.h>
#include <unistd.h>

namespace zelto::platform::host {

Handle& Handle::operator=(Handle&& other) noexcept
{
    // The old descriptor ends up in `taken` and is closed with it. A handle assigned to itself
    // gets its own back.
    Handle taken(std::move(other));
    std::swap(descriptor_, taken.descriptor_);
    return *this;
}

Handle::~Handle()
{
    if (descriptor_ >= 0)
        close(descriptor_);
}

Sent Send(const Handle& handle, std::string_view bytes, std::chrono::milliseconds patience)
{
    using Clock = std::chrono::steady_clock;
    Sent sent;
    auto deadline = Clock::now() + patience;
    while (sent.count < bytes.size()) {
        const ssize_t written = write(handle.Get(), bytes.data() + sent.count, bytes.size() - sent.count);
        if (written > 0) {
            sent.count += written;
            // Progress renews the patience, which thus limits a stall and not the whole transfer.
            deadline = Clock::now() + patience;
            continue;
        }
        if (written < 0 && errno != EAGAIN && errno != EINTR)
            return {sent.count, errno};

        // A slow line frees a little room long before poll calls it writable, so the write has the last word.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0)
            return {sent.count, ETIMEDOUT};
        pollfd writable{.fd = handle.Get(), .events = POLLOUT};
        // The result is not needed, as the next write tells more.
        poll(&writable, 1, static_cast<int>(left.count()));
    }
    return sent;
}

} // namespace zelto::platform::host
