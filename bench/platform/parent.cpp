// Runs itself as a child again and again, and writes the median time, in seconds, on standard error.
#include "platform/process.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>

int main(int argc, char** /*argv*/)
{
    using namespace zelto::platform;
    if (argc > 1)
        return IsInstalled("PARENT") ? 0 : 1; // any request, so that the child connects like a real one

    std::array<std::chrono::duration<double>, 301> times;
    for (auto& time : times) {
        const auto start = std::chrono::steady_clock::now();
        if (const RunResult result = Run("PARENT", {"child"}); !result.Ended() || result.exitCode != 0)
            return 1;
        time = std::chrono::steady_clock::now() - start;
    }
    std::ranges::sort(times);
    std::fprintf(stderr, "%.9f\n", times[times.size() / 2].count());
}
