// The main function of every test executable. The library keeps global state, as the programs do, so each
// test gets a process of its own.
#include "launcher/process.h"
#include "tests/support/host.h"

#include <csignal>
#include <cstdlib>
#include <iostream>
#include <sstream>

#include <fnmatch.h>
#include <gmock/gmock.h>
#include <sys/prctl.h>
#include <sys/wait.h>

namespace {

// Not 0, so that a routine which ends the program in the middle of a test does not pass it.
constexpr int passedStatus = 99;

bool MatchesAny(const std::string& name, const std::string& patterns)
{
    std::istringstream stream(patterns);
    for (std::string pattern; std::getline(stream, pattern, ':');)
        if (fnmatch(pattern.c_str(), name.c_str(), 0) == 0)
            return true;
    return false;
}

std::vector<std::string> SelectedTests()
{
    const std::string filter = GTEST_FLAG_GET(filter);
    const std::size_t dash = filter.find('-');
    const std::string wanted = dash == 0 ? "*" : filter.substr(0, dash);
    const std::string unwanted = dash == std::string::npos ? "" : filter.substr(dash + 1);

    std::vector<std::string> names;
    const testing::UnitTest& all = *testing::UnitTest::GetInstance();
    for (int suiteIndex = 0; suiteIndex < all.total_test_suite_count(); ++suiteIndex) {
        const testing::TestSuite& suite = *all.GetTestSuite(suiteIndex);
        for (int index = 0; index < suite.total_test_count(); ++index) {
            const std::string name = std::string(suite.name()) + '.' + suite.GetTestInfo(index)->name();
            if (MatchesAny(name, wanted) && !MatchesAny(name, unwanted))
                names.push_back(name);
        }
    }
    return names;
}

// Keeps the failures and the skips of the usual report, without its totals for every single test.
class FailurePrinter : public testing::EmptyTestEventListener {
    void OnTestPartResult(const testing::TestPartResult& result) override
    {
        if (!result.passed())
            std::cout << (result.skipped() ? "[  SKIPPED ] " : "") << result << std::flush;
    }
};

bool PassesInOwnProcess(const std::string& name)
{
    // Owned here, so that it goes even when the test crashes.
    const zelto::test::ScratchFolder scratch;
    const pid_t child = fork();
    if (child == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        setenv("ZELTO_SCRATCH", scratch.Path().c_str(), 1);
        GTEST_FLAG_SET(filter, name);
        std::exit(RUN_ALL_TESTS() == 0 ? passedStatus : EXIT_FAILURE);
    }

    int waitStatus = 0;
    waitpid(child, &waitStatus, 0);
    const int status = zelto::launcher::EndingOf(waitStatus).status;
    if (status != passedStatus && status != EXIT_FAILURE)
        std::cout << "The test's process ended early, with status " << status << ".\n";
    return status == passedStatus;
}

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();

    // A program in which a sanitizer finds a fault must count as crashed.
    setenv("ASAN_OPTIONS", "abort_on_error=1", 0);
    setenv("UBSAN_OPTIONS", "abort_on_error=1:print_stacktrace=1", 0);

    testing::TestEventListeners& listeners = testing::UnitTest::GetInstance()->listeners();
    delete listeners.Release(listeners.default_result_printer());
    listeners.Append(new FailurePrinter);

    const std::vector<std::string> names = SelectedTests();
    std::size_t passed = 0;
    for (const std::string& name : names) {
        const bool ok = PassesInOwnProcess(name);
        std::cout << (ok ? "[       OK ] " : "[  FAILED  ] ") << name << std::endl;
        passed += ok ? 1 : 0;
    }
    std::cout << passed << " of " << names.size() << " tests passed.\n";
    return passed == names.size() ? EXIT_SUCCESS : EXIT_FAILURE;
}
