// A descriptor of the host that closes itself, and the patient write that ports and printers share.
#pragma once

#include <chrono>
#include <string_view>
#include <utility>

namespace zelto::platform::host {

class Handle {
public:
    Handle() = default;
    explicit Handle(int descriptor) : descriptor_(descriptor) {}
    Handle(Handle&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
    Handle& operator=(Handle&& other) noexcept;
    ~Handle();

    explicit operator bool() const { return descriptor_ >= 0; }
    int Get() const { return descriptor_; }
    int Release() { return std::exchange(descriptor_, -1); }

private:
    int descriptor_ = -1;
};

struct Sent {
    std::size_t count = 0;
    int error = 0; // an errno; ETIMEDOUT when patience ran out
};

// Writes to a non-blocking handle, and gives up when it has taken nothing for that long.
Sent Send(const Handle& handle, std::string_view bytes, std::chrono::milliseconds patience);

} // namespace zelto::platform::host
