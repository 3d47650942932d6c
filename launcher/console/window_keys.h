// SDL's key events as strokes. Characters follow the desktop's layout, whichever that is.
#pragma once

#include "launcher/console/host_keyboard.h"

#include <SDL_events.h>

namespace zelto::launcher {

// `text` is what the key typed, in UTF-8. Nothing for a key that means nothing here, such as a dead accent.
std::optional<Stroke> StrokeOf(const SDL_KeyboardEvent& event, std::string_view text);

Locks LocksOf(int modifiers);

} // namespace zelto::launcher
