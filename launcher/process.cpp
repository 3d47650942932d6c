/*
 * Starts a program in a process group of its own, joined to the launcher by a socket pair and a
 * mapping, and sees to its end. The constructor makes the connection and spawns; a failure in
 * either leaves id_ at zero, so Running() tells whether the start succeeded. From there the caller
 * collects the program with Reap(), or the destructor ends it, first through the connection and
 * then by signal.
 */
#include "launcher/process.h"

#include "launcher/errors.h"
#include "platform/link/wire.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zelto::launcher {

using namespace platform::link;
using platform::host::Handle;

namespace {

constexpr int graceMilliseconds = 1000;

// What a program starts with. It has no use for the terminal, and must not write into a transcript.
struct Inheritance {
    posix_spawn_file_actions_t files{};
    posix_spawnattr_t attributes{};

    Inheritance(int connection, int mapping)
    {
        // Either may have the number that the other is to get.
        const int spare = std::max({connection, mapping, mappingDescriptor}) + 1;
        posix_spawn_file_actions_init(&files);
        // The mapping steps aside first, since connectionDescriptor may be its number. The spare
        // lies above mappingDescriptor, so the closefrom below removes it again.
        posix_spawn_file_actions_adddup2(&files, mapping, spare);
        posix_spawn_file_actions_adddup2(&files, connection, connectionDescriptor);
        posix_spawn_file_actions_adddup2(&files, spare, mappingDescriptor);
        posix_spawn_file_actions_addclosefrom_np(&files, mappingDescriptor + 1);
        posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_adddup2(&files, STDERR_FILENO, STDOUT_FILENO);

        sigset_t signals;
        sigemptyset(&signals);
        posix_spawnattr_init(&attributes);
        // The program starts with no signal blocked, whatever the launcher blocks. Its new group
        // has the program's own id, which the destructor's kill relies on.
        posix_spawnattr_setsigmask(&attributes, &signals);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETPGROUP);
    }

    Inheritance(const Inheritance&) = delete;
    Inheritance& operator=(const Inheritance&) = delete;

    ~Inheritance()
    {
        posix_spawn_file_actions_destroy(&files);
        posix_spawnattr_destroy(&attributes);
    }
};

} // namespace

// The pointers lead into the texts themselves, which must stay alive and unchanged while the list
// is in use.
std::vector<char*> Pointers(std::vector<std::string>& texts)
{
    std::vector<char*> pointers;
    pointers.reserve(texts.size() + 1);
    for (std::string& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

Ending EndingOf(int waitStatus)
{
    if (WIFSIGNALED(waitStatus))
        return {.status = signalStatusBase + WTERMSIG(waitStatus), .killed = true};
    return {.status = WEXITSTATUS(waitStatus)};
}

std::pair<Handle, Handle> MakeConnection()
{
    std::array ends = {-1, -1};
    socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data());
    return {Handle(ends[0]), Handle(ends[1])};
}

Process::Process(const std::filesystem::path& file, std::vector<std::string> arguments,
                 std::vector<std::string> environment, int mapping)
{
    auto [ours, theirs] = MakeConnection();
    if (!ours)
        return;
    connection_ = std::move(ours);

    arguments.insert(arguments.begin(), file.string());
    const Inheritance inheritance(theirs.Get(), mapping);
    if (posix_spawn(&id_, file.c_str(), &inheritance.files, &inheritance.attributes,
                    Pointers(arguments).data(), Pointers(environment).data()) != 0)
        id_ = 0;
}

Process::~Process()
{
    if (!Running())
        return;

    // A program that gets no answer leaves by itself, between two writes and with its print job complete.
    shutdown(Connection(), SHUT_WR);
    // With no events asked for, what is awaited is the hang-up that follows when the program
    // closes its end, for a second at most.
    pollfd hangUp{.fd = Connection()};
    poll(&hangUp, 1, graceMilliseconds);
    // The whole group goes, children included. This must come before Reap(): until then the id
    // cannot pass to another process.
    kill(-id_, SIGKILL);
    Reap();
}

Ending Process::Reap()
{
    connection_ = {};
    int status = 0;
    TEMP_FAILURE_RETRY(waitpid(std::exchange(id_, 0), &status, 0));
    return EndingOf(status);
}

} // namespace zelto::launcher
