/*
 * Turns strokes as a host reports them into a consistent run of key events. down_ and locks_ hold
 * what the events so far have told the PC; Report first brings these into line with the modifiers
 * and locks that come with a stroke, then sends the key itself. Changes go through Press and
 * Release, which keep both fields in step with the events.
 */
#include "launcher/console/host_keyboard.h"

#include "launcher/input/layout.h"
#include "platform/code_page.h"

#include <ranges>

namespace zelto::launcher {

bool IsModifier(KeyPlace place)
{
    return place == KeyPlace::LeftShift || place == KeyPlace::RightShift || place == KeyPlace::LeftCtrl ||
           place == KeyPlace::RightCtrl || place == KeyPlace::Alt || place == KeyPlace::AltGr;
}

KeyPlace PlaceOf(char32_t character)
{
    const auto byte = platform::ToByte(character);
    return byte ? FingeringOf(*byte).place : KeyPlace::None;
}

void HostKeyboard::Report(const Stroke& stroke, std::vector<ConsoleEvent>& events)
{
    if (stroke.motion == Motion::Release) {
        Release(stroke.place, events);
        return;
    }
    if (IsModifier(stroke.place)) {
        Press(stroke, events);
        return;
    }
    // Judged by the stroke's own modifiers, so it also works on hosts that report no modifier
    // keys.
    if (stroke.held.ctrl && stroke.held.alt &&
        (stroke.place == KeyPlace::End || stroke.place == KeyPlace::Keypad1)) {
        events.emplace_back(QuitRequest{});
        return;
    }

    // Hosts disagree on whether a lock key comes with the state before it or after.
    if (stroke.locks && stroke.place != KeyPlace::CapsLock && stroke.place != KeyPlace::NumLock)
        MatchLocks(*stroke.locks, events);

    // A lone Ctrl+C stroke becomes LeftCtrl down, C down, LeftCtrl up. If Ctrl was seen going down
    // earlier, nothing is borrowed and it stays down.
    const std::vector<KeyPlace> borrowed = MatchHeld(stroke.held, events);
    Press(stroke, events);
    for (const KeyPlace place : borrowed | std::views::reverse)
        Release(place, events);
}

void HostKeyboard::MatchLocks(Locks locks, std::vector<ConsoleEvent>& events)
{
    // Press flips locks_, so a second call with the same state adds nothing.
    if (locks.caps != locks_.caps)
        Press({KeyPlace::CapsLock}, events);
    if (locks.numbers != locks_.numbers)
        Press({KeyPlace::NumLock}, events);
}

// Lets go of the modifiers that are no longer held and presses the missing ones, which it returns.
std::vector<KeyPlace> HostKeyboard::MatchHeld(Held held, std::vector<ConsoleEvent>& events)
{
    std::vector<KeyPlace> borrowed;
    const auto match = [&](bool wanted, KeyPlace left, KeyPlace right) {
        if (!wanted) {
            Release(left, events);
            Release(right, events);
        } else if (!down_.contains(left) && !down_.contains(right)) {
            Press({left}, events);
            borrowed.push_back(left);
        }
    };
    match(held.ctrl, KeyPlace::LeftCtrl, KeyPlace::RightCtrl);
    match(held.shift, KeyPlace::LeftShift, KeyPlace::RightShift);
    // AltGr is left out, so it stays down until a release of its own is reported.
    match(held.alt, KeyPlace::Alt, KeyPlace::Alt);
    return borrowed;
}

void HostKeyboard::Press(const Stroke& stroke, std::vector<ConsoleEvent>& events)
{
    if (stroke.motion == Motion::Press) {
        // Its last release may never have been reported, and this is no auto-repeat.
        if (!IsModifier(stroke.place))
            Release(stroke.place, events);
        // A repeat leaves the locks alone; otherwise holding Caps Lock down would toggle them on
        // and on.
        locks_.caps ^= stroke.place == KeyPlace::CapsLock;
        locks_.numbers ^= stroke.place == KeyPlace::NumLock;
    }
    down_.insert(stroke.place);
    events.emplace_back(KeyEvent{.place = stroke.place, .character = stroke.character});
}

void HostKeyboard::Release(KeyPlace place, std::vector<ConsoleEvent>& events)
{
    // A key that is not down gives no event, so callers may release without checking.
    if (down_.erase(place) != 0)
        events.emplace_back(KeyEvent{.place = place, .pressed = false});
}

} // namespace zelto::launcher
