// What the last program of a run left in the hand-over record.
#pragma once

#include "lib/files/lines.h"
#include "tests/support/machine.h"

namespace zelto::test {

// The texts are in code page 850.
struct HandOver {
    int code = 0;
    int secondCode = 0;
    std::string chain;
    std::string argument;
};

inline HandOver ReadHandOver(const Machine& machine)
{
    LettoreRighe record(machine.Read(R"(C:\ZELTO\DATI\VARIAB.DAT)"));
    return {record.Numero(), record.Numero(), record.Riga(), record.Riga()};
}

} // namespace zelto::test
