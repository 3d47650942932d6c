/*
 * Sends tones to the launcher, with lengths converted from ticks to seconds.
 */
#include "platform/speaker.h"

#include "platform/link/connection.h"

namespace zelto::platform {

void Tone(double hertz, double ticks)
{
    if (ticks > 0)
        link::Ask(link::request::Tone{.hertz = hertz, .duration = Seconds(ticks / ticksPerSecond)});
}

void Beep()
{
    // 18.2 / 4 is 4.55 ticks, a quarter of a second.
    Tone(800, ticksPerSecond / 4);
}

void WaitForTones()
{
    link::Ask(link::request::Wait{.tonesEnd = true});
}

} // namespace zelto::platform
