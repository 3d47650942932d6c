// The keyboard and the mouse.
//
// Keys, changes of the modifiers, Print Screen and Pause wait in one queue, in the order in which they
// happened, and outlive the program. Only PollKey and FlushKeys move along that queue, so a quick tap is
// never missed and CurrentModifiers tells how the key just read was pressed.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace zelto::platform {

// A key as a PC BIOS reports it. A key without a character has 00h there, or E0h for the grey keys.
struct Key {
    std::uint8_t character = 0;
    std::uint8_t scanCode = 0;

    bool operator==(const Key&) const = default;
};

// In the order of the BIOS shift flags. AltGr counts as Alt, except while it types a sign.
enum class Modifier { RightShift, LeftShift, Ctrl, Alt, ScrollLock, NumLock, CapsLock, Insert };

struct Modifiers {
    std::uint8_t bits = 0;

    constexpr bool Has(Modifier modifier) const { return (bits >> static_cast<int>(modifier) & 1) != 0; }
    constexpr bool Shift() const { return Has(Modifier::RightShift) || Has(Modifier::LeftShift); }
    constexpr bool Ctrl() const { return Has(Modifier::Ctrl); }
    constexpr bool Alt() const { return Has(Modifier::Alt); }
    bool operator==(const Modifiers&) const = default;
};

// Takes one event off the queue without waiting; gives a key if that event was one.
std::optional<Key> PollKey();

// Whether a poll would find an event.
bool InputPending();

// The first key in the queue, left where it is.
std::optional<Key> PeekKey();

Modifiers CurrentModifiers();

// The key that PollKey gave last.
Key LastKey();

// Makes the last key the next one again, with its modifiers, even after a flush.
void GiveBackKey();

// Keys that a program has taken but not used, oldest first, for the program after it. They go to the head of
// the queue, where that program takes them back at its start; a program that does not polls them.
void HandOverKeys(std::span<const Key> keys);

// The keys that the program before handed over, and nothing typed since.
std::vector<Key> TakeHandedOverKeys();

// Drops the waiting keys and applies the waiting changes of the modifiers.
void FlushKeys();

// Whether a poll has passed that key since the last call.
bool TakePrintScreen();
bool TakePause();

// Tells a script's `busy` step that a long job is about to look at the keyboard. Costs next to nothing.
void NoteGlance();

struct MouseState {
    bool pressed = false;
    int row = 0; // the text cell, from 0
    int column = 0;
};

// Takes one waiting press or release, if there is one, and tells the state after it.
MouseState PollMouse();

void ShowMouse(bool visible);

// Keeps the pointer within the first rows of the screen.
void LimitMouseRows(int rows);

} // namespace zelto::platform
