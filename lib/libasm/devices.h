// What the mouse and the keyboard's buffer tell about themselves.
#pragma once

#include "platform/keyboard.h"

namespace zelto {

// The button and the place after the next click or release; without a mouse they never change.
inline platform::MouseState ChiamaMouse()
{
    return platform::PollMouse();
}

// The scan code of the newest key, which tells apart two keys with the same character.
inline int UltimoTastoBios()
{
    return platform::LastKey().scanCode;
}

} // namespace zelto
