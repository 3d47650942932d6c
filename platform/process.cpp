/*
 * Starts, replaces and ends programs by asking the launcher, and converts text between the host's
 * UTF-8 and the system's single-byte characters. Each request waits for its reply, so Run returns
 * only once there is a result.
 */
#include "platform/process.h"

#include "platform/code_page.h"
#include "platform/link/connection.h"

#include <cstdlib>

namespace zelto::platform {

namespace {

constexpr int runTimeErrorStatus = 70;

std::string FromHost(std::string_view utf8)
{
    std::string text;
    // A character that has no byte in the code page becomes '?'.
    while (!utf8.empty())
        text += ToByte(TakeCharacter(utf8)).value_or('?');
    return text;
}

} // namespace

bool IsInstalled(std::string_view program)
{
    return link::Ask(link::request::IsInstalled{}, program);
}

RunResult Run(std::string_view program, const std::vector<std::string>& arguments)
{
    // SCAN.EXE with arguments A and B gives "SCAN.EXE\nA\nB\n"; an empty argument still keeps its
    // line.
    std::string lines = ToUtf8(program) + '\n';
    for (const std::string& argument : arguments)
        lines += ToUtf8(argument) + '\n';
    return link::Ask(link::request::Run{}, lines);
}

void ReplaceWith(std::string_view program)
{
    if (link::Ask(link::request::SetSuccessor{}, program))
        Exit();
}

void Exit(int exitCode)
{
    std::exit(exitCode);
}

void Stop(std::string_view message)
{
    Print("\r\n" + std::string(message) + "\r\n");
    // Without a launcher, Ask would end the program itself, with EXIT_FAILURE instead of the
    // status below.
    if (link::LauncherPresent())
        link::Ask(link::request::Stop{}, message);
    Exit(runTimeErrorStatus);
}

std::string Environment(std::string_view name)
{
    const char* value = std::getenv(std::string(name).c_str());
    return value ? FromHost(value) : std::string();
}

std::vector<std::string> Arguments(int argc, char** argv)
{
    std::vector<std::string> arguments;
    for (int index = 1; index < argc; ++index)
        arguments.push_back(FromHost(argv[index]));
    return arguments;
}

} // namespace zelto::platform
