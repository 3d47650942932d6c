// One run of the real programs, in which the script is made up as it goes: that way a key can fall in the
// middle of any speech or any long job, and a program can be judged at the moment when it waits.
#pragma once

#include "tests/hard_use/moves.h"
#include "tests/support/machine.h"

namespace zelto::test {

struct RandomRun {
    int keys = 0;        // that the programs took
    std::string trouble; // a crash, a run-time stop, a hang or a silent dialog; empty when all went well
    Transcript transcript;
};

// Ends when the last program does, at the first trouble, or by switching off once the keys are used up.
RandomRun UseAtRandom(const Machine& machine, const Launch& launch, Dice& dice, int keys);

} // namespace zelto::test
