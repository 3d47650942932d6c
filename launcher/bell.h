// A descriptor by which one thread, or a signal handler, wakes another that sleeps in poll().
#pragma once

#include <sys/eventfd.h>
#include <unistd.h>

namespace zelto::launcher {

class Bell {
public:
    Bell() = default;
    Bell(const Bell&) = delete;
    Bell& operator=(const Bell&) = delete;
    ~Bell() { close(descriptor_); }

    // Readable from Ring until Silence.
    int Descriptor() const { return descriptor_; }

    void Ring() const { eventfd_write(descriptor_, 1); }

    void Silence() const
    {
        eventfd_t rings = 0;
        eventfd_read(descriptor_, &rings);
    }

private:
    int descriptor_ = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
};

} // namespace zelto::launcher
