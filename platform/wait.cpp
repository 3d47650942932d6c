/*
 * Translates a program's wait conditions into one request to the launcher and returns what ended
 * the wait.
 */
#include "platform/wait.h"

#include "platform/link/connection.h"
#include "platform/serial.h"

namespace zelto::platform {

Wake Wait(const WaitFor& conditions)
{
    const link::request::Wait request{.input = conditions.input,
                                      .speechEnd = conditions.speechEnd,
                                      .deadline = conditions.deadline,
                                      .playing = conditions.playing};
    // The port travels as its descriptor, beside the request; -1 stands for no port.
    return link::Ask(request, {}, conditions.port ? conditions.port->Descriptor() : -1);
}

} // namespace zelto::platform
