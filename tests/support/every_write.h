// A fault at each write of a job in turn.
#pragma once

#include "tests/support/machine.h"

#include <functional>

namespace zelto::test {

struct Sweep {
    std::string path;                                      // only the files whose DOS path holds it count
    std::vector<std::string> failures = {"write", "full"}; // tried besides the kill
};

// The attempt sets the scene, runs the job with the faults that it is given, checks what is left, and gives
// the job's transcript. Gives the number of writes.
int AtEveryWrite(const std::function<Transcript(const std::string& faults)>& attempt,
                 const Sweep& sweep = {});

// By its own fault, or by one that was injected.
bool Crashed(const Transcript& transcript);

} // namespace zelto::test
