#include "launcher/print_command.h"

#include "launcher/process.h"

#include <cerrno>
#include <csignal>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zelto::launcher {

namespace {

// It keeps off the screen and the transcript, and no signal meant for the launcher reaches it.
std::optional<pid_t> Spawn(std::vector<std::string> words, int input)
{
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, input, STDIN_FILENO);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);

    sigset_t signals;
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigfillset(&signals);
    posix_spawnattr_setsigdefault(&attributes, &signals);
    sigemptyset(&signals);
    posix_spawnattr_setsigmask(&attributes, &signals);
    posix_spawnattr_setflags(&attributes,
                             POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

    pid_t id = 0;
    const int error =
        posix_spawn(&id, words[0].c_str(), &files, &attributes, Pointers(words).data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&files);
    return error == 0 ? std::optional(id) : std::nullopt;
}

} // namespace

std::optional<PrintCommand> PrintCommand::Start(std::string command, int job)
{
    const std::optional<pid_t> id = Spawn({"/bin/sh", "-c", std::move(command)}, job);
    if (!id)
        return std::nullopt;

    std::packaged_task<bool()> reap([id = *id] {
        int status = 0;
        TEMP_FAILURE_RETRY(waitpid(id, &status, 0));
        return EndingOf(status).status == 0;
    });
    PrintCommand started(*id, reap.get_future());
    std::thread(std::move(reap)).detach();
    return started;
}

PrintCommand::Progress PrintCommand::Await(platform::Seconds patience) const
{
    if (succeeded_.wait_for(patience) != std::future_status::ready)
        return Progress::Working;
    return succeeded_.get() ? Progress::Done : Progress::Failed;
}

// It leads a session of its own, so its group holds all that it started. A command that will not hear of an
// end is made to.
void PrintCommand::End() const
{
    constexpr platform::Seconds grace(1);
    if (Await(platform::Seconds(0)) != Progress::Working)
        return;
    kill(-id_, SIGTERM);
    if (Await(grace) == Progress::Working)
        kill(-id_, SIGKILL);
}

} // namespace zelto::launcher
