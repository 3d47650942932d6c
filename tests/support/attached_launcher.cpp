/*
 * Serves the launcher's side of the link on a thread of the test's own process, so that code
 * called directly by a test can talk to it. The constructor prepares the hand-over, the
 * environment and the connection before the thread starts. A run that ends early ends the whole
 * process, after printing what was recorded.
 */
#include "tests/support/attached_launcher.h"

#include "launcher/errors.h"
#include "launcher/process.h"
#include "platform/link/connection.h"

#include <cstdlib>
#include <iostream>

#include <sys/socket.h>

namespace zelto::test {

namespace {

void EnterProgramEnvironment()
{
    unsetenv("TMP");
    for (const std::string& entry : launcher::ProgramEnvironment()) {
        // Only the first equals sign separates, so a value may contain others.
        const std::size_t equals = entry.find('=');
        setenv(entry.substr(0, equals).c_str(), entry.substr(equals + 1).c_str(), 1);
    }
}

} // namespace

// The routine under test is still waiting for its answer, so there is no way back into the test.
template <typename Work>
void AttachedLauncher::EndProcessIfRunEnds(Work work)
try {
    work();
} catch (const launcher::RunEnded& ended) {
    std::cout << (ended.status == 0 ? "The script ran out while the program waits:\n" : "A step failed:\n")
              << transcript_.str() << errors_.str() << std::flush;
    // Even a script that ran out with status 0 is a failure here. quick_exit runs no destructors,
    // so nothing waits for the thread, and the output must be flushed beforehand.
    std::quick_exit(EXIT_FAILURE);
}

AttachedLauncher::AttachedLauncher(const launcher::Options& options, std::string_view faults)
    : root_(options.root), hardware_(options, faults),
      server_(hardware_, loop_, options.programFolders, errors_)
{
    root_.WriteHandOver({options.code, options.secondCode, options.chain.value_or(""), options.argument});
    EnterProgramEnvironment();

    auto ends = launcher::MakeConnection();
    programEnd_ = std::move(ends.second);
    platform::link::Connect(programEnd_.Get(), hardware_.State());
    thread_ = std::thread([this, connection = std::move(ends.first)] {
        EndProcessIfRunEnds([&] { server_.Serve(connection.Get()); });
    });
}

AttachedLauncher::~AttachedLauncher()
{
    platform::link::Disconnect();
    // Shutting the socket down ends the stream that the thread serves; otherwise the join could
    // wait forever. The closing checks come after it, when the loop is no longer in use there.
    shutdown(programEnd_.Get(), SHUT_RDWR);
    thread_.join();
    EndProcessIfRunEnds([this] { loop_.RunClosingChecks(); });
}

Transcript AttachedLauncher::TakeTranscript()
{
    EndProcessIfRunEnds([this] { loop_.RunClosingChecks(); });
    Transcript taken{.lines = SplitLines(transcript_.str()), .errors = errors_.str()};
    // Emptied after each taking, so the next transcript holds only what came later.
    transcript_.str({});
    errors_.str({});
    return taken;
}

std::vector<std::string> SplitLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

} // namespace zelto::test
