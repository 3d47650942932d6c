// The machine's clock. Under a script it is virtual, so nothing else may be used to tell the time.
#pragma once

#include <chrono>
#include <optional>

namespace zelto::platform {

using Seconds = std::chrono::duration<double>;

// Time since the launcher started: it knows no midnight and ignores SetLocalTime.
using Instant = std::chrono::time_point<std::chrono::steady_clock, Seconds>;

struct DateTime {
    int year = 1980;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;

    auto operator<=>(const DateTime&) const = default;
};

Instant Now();

// The date and time of day that the user is told.
DateTime LocalTime();

// Moves the machine's date and time for the rest of the run; the host's clock is never touched.
void SetLocalTime(const DateTime& time);

// The launcher remembers for its whole run when the alarm was last looked at, so that every program can tell
// whether the clock has passed it since, midnight or not. Gives the minute of the day of the previous look at
// the alarm set for `minute` (of the day), nothing when this run has made none, and makes now the latest.
std::optional<int> LookAtAlarm(int minute);

// As though the alarm set for `minute` had been looked at in the minute `from`, which it is counted from.
void CountAlarmFrom(int minute, int from);

// The alarm has rung: one set for the same time later on is looked at afresh.
void ForgetAlarm();

// Lets time pass, deaf to the keyboard.
void Sleep(Seconds duration);

} // namespace zelto::platform
