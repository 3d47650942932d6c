#include "platform/link/connection.h"

#include "platform/link/wire.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zelto::platform::link {

namespace {

struct Link {
    int connection = -1;
    Shared* shared = nullptr;
};

Link Inherit()
{
    struct stat connection {};
    struct stat mapping {};
    if (fstat(connectionDescriptor, &connection) != 0 || !S_ISSOCK(connection.st_mode) ||
        fstat(mappingDescriptor, &mapping) != 0)
        return {};
    // Before all else, so that a launcher of another build can tell the user why it will not go on.
    if (!SendGreeting(connectionDescriptor) || mapping.st_size != sizeof(Shared))
        return {};

    void* address = mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED, mappingDescriptor, 0);
    if (address == MAP_FAILED)
        return {};
    close(mappingDescriptor);

    // The launcher knows a program's end by its connection closing, so a print command must not hold it open.
    fcntl(connectionDescriptor, F_SETFD, FD_CLOEXEC);
    // A launcher that is killed cannot end its programs by itself.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    return {connectionDescriptor, static_cast<Shared*>(address)};
}

Link& TheLink()
{
    static Link link = Inherit();
    return link;
}

[[noreturn]] void EndWithoutLauncher()
{
    // An orderly exit completes a print job, but its destructors may ask again.
    static bool ending = false;
    if (std::exchange(ending, true))
        std::_Exit(EXIT_FAILURE);
    if (!LauncherPresent())
        std::fputs("Questo programma va avviato con il comando zelto.\n", stderr);
    std::exit(EXIT_FAILURE);
}

} // namespace

bool LauncherPresent()
{
    return TheLink().shared != nullptr;
}

Shared& SharedState()
{
    if (Shared* shared = TheLink().shared)
        return *shared;
    static auto* const unshared = new Shared;
    return *unshared;
}

Devices& SharedDevices()
{
    return SharedState().devices;
}

void Connect(int connection, Shared& shared)
{
    SendGreeting(connection);
    TheLink() = {connection, &shared};
}

void Disconnect()
{
    TheLink() = {};
}

void Exchange(const Request& request, std::string_view payload, int descriptor, void* reply, std::size_t size)
{
    const int connection = TheLink().connection;
    if (!SendMessage(connection, request, payload, descriptor) || !ReceiveBytes(connection, reply, size))
        EndWithoutLauncher();
}

} // namespace zelto::platform::link
