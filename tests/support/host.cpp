/*
 * Gives tests scratch folders that vanish with their objects, whole-file reading and writing, and
 * background commands. A HostProcess owns a ScratchFolder, into which the child's output and
 * errors go, so they can be read while it runs and for as long as the object lives. Finish waits
 * for the child, kills it at the time limit and reaps it; the destructor does the same with no
 * time allowed if Finish was not called.
 */
#include "tests/support/host.h"

#include "launcher/process.h"

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <future>
#include <sstream>
#include <utility>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zelto::test {

namespace fs = std::filesystem;

namespace {

fs::path ScratchBase()
{
    if (const char* chosen = std::getenv("ZELTO_SCRATCH"))
        return chosen;

    // A container's /dev/shm is often too small for several drives at once.
    constexpr std::uintmax_t roomNeeded = 512 << 20;
    std::error_code error;
    const fs::space_info memory = fs::space("/dev/shm", error);
    // A missing /dev/shm sets error, and the temporary folder serves instead; so it does with less
    // than 512 MiB available or no right to write.
    const bool usable = !error && memory.available >= roomNeeded && access("/dev/shm", W_OK) == 0;
    return usable ? "/dev/shm" : fs::temp_directory_path();
}

} // namespace

fs::path LauncherPath()
{
    return ZELTO_BUILD_DIR "/bin/zelto";
}

fs::path ProgramFolder()
{
    return ZELTO_PROGRAM_DIR;
}

fs::path ShippedFolder()
{
    return ZELTO_SHIPPED_DIR;
}

fs::path StubPath(std::string_view name)
{
    return fs::path(ZELTO_STUB_DIR) / name;
}

ScratchFolder::ScratchFolder()
{
    std::string pattern = ScratchBase() / "zelto-XXXXXX";
    // mkdtemp replaces the X's in place, so pattern holds the real name only afterwards.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot create " + pattern);
    path_ = pattern;
}

ScratchFolder::~ScratchFolder()
{
    // With an error code to fill, remove_all does not throw when a file cannot be removed, as a
    // destructor must not.
    std::error_code error;
    fs::remove_all(path_, error);
}

std::string ReadHostFile(const fs::path& path)
{
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
}

void WriteHostFile(const fs::path& path, std::string_view bytes)
{
    fs::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    if (!(file << bytes << std::flush))
        throw std::runtime_error("cannot write " + path.string());
}

HostProcess::HostProcess(std::vector<std::string> command, const std::vector<std::string>& variables)
{
    // The child runs as "env NAME=value command": env sets the variables and then becomes the
    // command, so id_ is the command's own.
    command.insert(command.begin(), variables.begin(), variables.end());
    command.insert(command.begin(), "env");

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    const auto redirect = [&](int descriptor, const fs::path& path, int flags) {
        posix_spawn_file_actions_addopen(&files, descriptor, path.c_str(), flags, S_IRUSR | S_IWUSR);
    };
    redirect(STDIN_FILENO, "/dev/null", O_RDONLY);
    redirect(STDOUT_FILENO, folder_.Path() / "output", O_WRONLY | O_CREAT | O_APPEND);
    redirect(STDERR_FILENO, folder_.Path() / "errors", O_WRONLY | O_CREAT | O_APPEND);
    const int error = posix_spawnp(&id_, "env", &files, nullptr, launcher::Pointers(command).data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (error != 0)
        throw std::runtime_error("cannot start a process");
}

HostProcess::~HostProcess()
{
    if (id_ > 0)
        Finish(std::chrono::seconds(0));
}

int HostProcess::Finish(std::chrono::seconds limit)
{
    // It is not reaped until the end, so that its id cannot pass to another process before the kill.
    auto ended = std::async(std::launch::async, [id = id_] {
        siginfo_t information;
        waitid(P_PID, id, &information, WEXITED | WNOWAIT);
    });
    if (ended.wait_for(limit) == std::future_status::timeout)
        kill(id_, SIGKILL);
    ended.get();

    int status = 0;
    // An id_ of 0 tells the destructor that the child is already reaped.
    waitpid(std::exchange(id_, 0), &status, 0);
    return launcher::EndingOf(status).status;
}

} // namespace zelto::test
