// How requests and replies travel over the connection between a program and the launcher.
#pragma once

#include "platform/host/handle.h"
#include "platform/link/requests.h"

namespace zelto::platform::link {

// Where a program finds what it inherits.
inline constexpr int connectionDescriptor = 3;
inline constexpr int mappingDescriptor = 4;

struct Message {
    Request request;
    std::string payload;
    host::Handle descriptor;
};

// All of these fail when the other side has gone.
bool SendMessage(int connection, const Request& request, std::string_view payload, int descriptor);
std::optional<Message> ReceiveMessage(int connection);
bool SendBytes(int connection, const void* bytes, std::size_t size);
bool ReceiveBytes(int connection, void* bytes, std::size_t size);

} // namespace zelto::platform::link
