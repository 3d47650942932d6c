// What tests and benchmarks need of the host: scratch folders, whole files and processes.
#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/types.h>

namespace zelto::test {

// Places in the build folder.
std::filesystem::path LauncherPath();
std::filesystem::path ProgramFolder();
std::filesystem::path ShippedFolder();

// A program that tests build with zelto_stub.
std::filesystem::path StubPath(std::string_view name);

// A new folder, in memory where the host allows, that goes with all it holds. With ZELTO_SCRATCH set, within
// that.
class ScratchFolder {
public:
    ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder();

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Empty for a file that does not exist.
std::string ReadHostFile(const std::filesystem::path& path);
void WriteHostFile(const std::filesystem::path& path, std::string_view bytes);

// A command that runs in the background, with its output in files. It is killed with this object.
class HostProcess {
public:
    // The variables, "NAME=value", are added to this process's own.
    explicit HostProcess(std::vector<std::string> command, const std::vector<std::string>& variables = {});
    HostProcess(const HostProcess&) = delete;
    HostProcess& operator=(const HostProcess&) = delete;
    ~HostProcess();

    pid_t Id() const { return id_; }
    std::string Output() const { return ReadHostFile(folder_.Path() / "output"); }
    std::string Errors() const { return ReadHostFile(folder_.Path() / "errors"); }

    // Gives its status as a shell would. One that takes longer is killed.
    int Finish(std::chrono::seconds limit = std::chrono::seconds(120));

private:
    ScratchFolder folder_;
    pid_t id_ = 0;
};

} // namespace zelto::test
