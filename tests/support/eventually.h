// Waiting, in real time, for what another process or thread is about to do.
#pragma once

#include <chrono>
#include <functional>
#include <thread>

namespace zelto::test {

// False when the condition has not come true within half a minute.
inline bool Eventually(const std::function<bool()>& condition)
{
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

} // namespace zelto::test
