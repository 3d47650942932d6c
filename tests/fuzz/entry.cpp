// What libFuzzer calls, in a program that holds one target.
#include "tests/fuzz/target.h"
#include "tests/support/host.h"

#include <cstdint>
#include <cstdlib>

using zelto::fuzz::Targets;

// With ZELTO_CORPUS set, the seeds are written to that folder first.
extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/)
{
    // A dialog that no key ends makes the attached launcher leave this way, and libFuzzer must keep the
    // input.
    std::at_quick_exit(std::abort);

    if (const char* corpus = std::getenv("ZELTO_CORPUS")) {
        int number = 0;
        for (const std::string& seed : Targets().front()->seeds())
            zelto::test::WriteHostFile(corpus + ("/seed-" + std::to_string(++number)), seed);
    }

    // Setting a machine up takes a while, and is no input's fault.
    Targets().front()->attempt(zelto::fuzz::Input({}));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    Targets().front()->attempt(zelto::fuzz::Input({reinterpret_cast<const char*>(bytes), size}));
    return 0;
}
