// The clock behind platform/clock.h. It lies in the shared mapping, so telling the time takes no request.
#pragma once

#include "platform/clock.h"

namespace zelto::platform::link {

class MachineClock {
public:
    Instant Now() const;
    DateTime LocalTime() const;
    void SetLocalTime(const DateTime& time);

    // Leaves the host's time: from now on only AdvanceTo moves the clock.
    void MakeVirtual();
    void AdvanceTo(Instant instant) { virtualNow_ = instant; }

private:
    Seconds Base() const;

    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    bool virtual_ = false;
    Instant virtualNow_;
    Seconds offset_{};
};

} // namespace zelto::platform::link
