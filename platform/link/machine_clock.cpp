#include "platform/link/machine_clock.h"

#include <ctime>

namespace zelto::platform::link {

using namespace std::chrono;

Instant MachineClock::Now() const
{
    return virtual_ ? virtualNow_ : Instant(steady_clock::now() - start_);
}

// What the offset is added to. The host's own time of day follows summer time and runs during a suspension.
Seconds MachineClock::Base() const
{
    if (virtual_)
        return virtualNow_.time_since_epoch();

    const auto now = system_clock::now();
    const std::time_t stamp = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&stamp, &local);
    return now.time_since_epoch() + seconds(local.tm_gmtoff);
}

DateTime MachineClock::LocalTime() const
{
    // A wait for the next whole second must not end a rounding error short of it.
    const sys_seconds time(floor<seconds>(Base() + offset_ + microseconds(1)));
    const sys_days midnight = floor<days>(time);
    const year_month_day date(midnight);
    const hh_mm_ss ofDay(time - midnight);
    return {.year = static_cast<int>(date.year()),
            .month = static_cast<int>(static_cast<unsigned>(date.month())),
            .day = static_cast<int>(static_cast<unsigned>(date.day())),
            .hour = static_cast<int>(ofDay.hours().count()),
            .minute = static_cast<int>(ofDay.minutes().count()),
            .second = static_cast<int>(ofDay.seconds().count())};
}

void MachineClock::SetLocalTime(const DateTime& time)
{
    const sys_days midnight = year(time.year) / time.month / time.day;
    offset_ =
        midnight.time_since_epoch() + hours(time.hour) + minutes(time.minute) + seconds(time.second) - Base();
}

void MachineClock::MakeVirtual()
{
    const DateTime time = LocalTime();
    virtual_ = true;
    SetLocalTime(time);
}

} // namespace zelto::platform::link
