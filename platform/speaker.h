// The loudspeaker's plain tones. They sound one after the other, beside the voice, while the program goes
// on: a click never holds back a key or a word.
#pragma once

namespace zelto::platform {

inline constexpr double ticksPerSecond = 18.2;

// 0 Hz and 32767 Hz are rests.
void Tone(double hertz, double ticks);

// The error beep.
void Beep();

// Returns when every tone has sounded.
void WaitForTones();

} // namespace zelto::platform
