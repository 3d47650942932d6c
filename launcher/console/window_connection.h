// The window's own connection to its display, apart from window.cpp, since X's headers define words such as
// Window and Status.
#pragma once

struct SDL_Window;

namespace zelto::launcher {

// The descriptor that the window's events arrive on, or -1 where the host does not give one.
int ConnectionOf(SDL_Window* window);

} // namespace zelto::launcher
