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

// A request travels as it lies in memory, which is the same only within one build. So a program's first
// bytes on its connection say which build it comes from, and the launcher serves only its own.
enum class Greeted { SameBuild, OtherBuild, Gone };
Greeted ReceiveGreeting(int connection);

// All of these fail when the other side has gone.
bool SendGreeting(int connection);
bool SendMessage(int connection, const Request& request, std::string_view payload, int descriptor);
std::optional<Message> ReceiveMessage(int connection);
bool SendBytes(int connection, const void* bytes, std::size_t size);
bool ReceiveBytes(int connection, void* bytes, std::size_t size);

} // namespace zelto::platform::link
