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

void Sleep(Seconds duration)
{
    Wait({.input = false, .deadline = Now() + duration});
}

} // namespace zelto::platform
