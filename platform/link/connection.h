// A program's end of the link to the launcher.
#pragma once

#include "platform/link/requests.h"
#include "platform/link/shared.h"

namespace zelto::platform::link {

bool LauncherPresent();

// Without a launcher, a machine with no drives that nobody else sees.
Shared& SharedState();

// For a launcher that runs within this very process: takes the place of what a program inherits.
void Connect(int connection, Shared& shared);
void Disconnect();

// Ends the program when there is no launcher to answer.
void Exchange(const Request& request, std::string_view payload, int descriptor, void* reply,
              std::size_t size);

template <typename Kind>
typename Kind::Reply Ask(const Kind& request, std::string_view payload = {}, int descriptor = -1)
{
    static_assert(std::is_trivially_copyable_v<typename Kind::Reply>);
    typename Kind::Reply reply{};
    Exchange(request, payload, descriptor, &reply, sizeof reply);
    return reply;
}

} // namespace zelto::platform::link
