/*
 * Reads the launcher's verdict on the terminal from the shared state.
 */
#include "platform/terminal.h"

#include "platform/link/connection.h"

namespace zelto::platform {

bool InPlainTerminal()
{
    return link::SharedState().plainTerminal;
}

} // namespace zelto::platform
