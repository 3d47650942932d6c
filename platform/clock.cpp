/*
 * Reads and sets the time directly in the state shared over the link, while the alarm's memory is
 * reached through requests.
 */
#include "platform/clock.h"

#include "platform/link/connection.h"

namespace zelto::platform {

Instant Now()
{
    return link::SharedState().clock.Now();
}

DateTime LocalTime()
{
    return link::SharedState().clock.LocalTime();
}

void SetLocalTime(const DateTime& time)
{
    link::SharedState().clock.SetLocalTime(time);
}

std::optional<int> LookAtAlarm(int minute)
{
    return link::Ask(link::request::LookAtAlarm{.minute = minute});
}

void CountAlarmFrom(int minute, int from)
{
    link::Ask(link::request::CountAlarmFrom{.minute = minute, .from = from});
}

void ForgetAlarm()
{
    link::Ask(link::request::ForgetAlarm{});
}

void Sleep(Seconds duration)
{
    // The deadline is counted on Now(), so changing the local time does not alter the length of
    // the sleep.
    Wait({.input = false, .deadline = Now() + duration});
}

} // namespace zelto::platform
