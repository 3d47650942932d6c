// The keyboard's queue, as platform/keyboard.h describes it: key events in, BIOS keys and modifiers out.
#pragma once

#include "launcher/input/key_event.h"
#include "platform/keyboard.h"

namespace zelto::launcher {

class Keyboard {
public:
    void Feed(const KeyEvent& event);

    bool Pending() const;
    std::optional<platform::Key> Poll();
    std::optional<platform::Key> Peek() const;
    platform::Modifiers CurrentModifiers() const;
    platform::Key LastKey() const;
    void GiveBack();
    void Flush();
    bool TakePrintScreen();
    bool TakePause();
};

} // namespace zelto::launcher
