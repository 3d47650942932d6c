// Print Screen and Pause, which never arrive as keys: the keyboard only notes them while it is polled.
// They are heard during the keyboard test and the key exercises of the course.
#pragma once

namespace zelto {

// Both forget the presses that nobody has asked about.
void InstallaTastoPausa();
void RimuoviTastoPausa();

// Whether Pause, or Print Screen, was pressed since the last call. Ask after every poll.
bool LeggiTastoPausa();
bool GestoreZavaroSchermo();

// Until the end of the scope every key stands for itself: those two are listened for, and lone taps of Ctrl
// and Alt are only changes of the modifiers.
class [[nodiscard]] AscoltoTastiSpeciali {
public:
    AscoltoTastiSpeciali();
    ~AscoltoTastiSpeciali();
    AscoltoTastiSpeciali(const AscoltoTastiSpeciali&) = delete;
};

} // namespace zelto
