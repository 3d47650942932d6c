/*
 * Gets the descriptor of a window's X11 connection, or -1 under other drivers.
 */
#include "launcher/console/window_connection.h"

#include <SDL_syswm.h>

namespace zelto::launcher {

int ConnectionOf(SDL_Window* window)
{
    SDL_SysWMinfo info;
    // SDL_GetWindowWMInfo refuses an info whose version is not set.
    SDL_VERSION(&info.version);
#if defined(SDL_VIDEO_DRIVER_X11)
    if (SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11)
        return ConnectionNumber(info.info.x11.display);
#endif
    return -1;
}

} // namespace zelto::launcher
