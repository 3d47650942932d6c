/*
 * Runs a job over and over, killing it at its first write, then at its second, until it survives,
 * and tries the other faults at each write so found.
 */
#include "tests/support/every_write.h"

#include <gtest/gtest.h>

namespace zelto::test {

bool Crashed(const Transcript& transcript)
{
    return transcript.errors.find("si è interrotto") != std::string::npos;
}

int AtEveryWrite(const std::function<Transcript(const std::string& faults)>& attempt, const Sweep& sweep)
{
    const auto crashes = [&](const std::string& kind, int write) {
        const std::string faults =
            kind + '=' + std::to_string(write) + (sweep.path.empty() ? "" : ",path=" + sweep.path);
        SCOPED_TRACE(faults);
        return Crashed(attempt(faults));
    };

    // A program that outlives its kill has not made that many writes.
    int writes = 0;
    // For a job of three writes, kill=1 to kill=3 crash and kill=4 does not, so 3 is returned. A
    // failed check also ends the loop.
    while (!testing::Test::HasFailure() && crashes("kill", writes + 1)) {
        ++writes;
        for (const std::string& kind : sweep.failures)
            EXPECT_FALSE(crashes(kind, writes)) << kind << '=' << writes;
    }
    return writes;
}

} // namespace zelto::test
