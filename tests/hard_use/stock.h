// The belongings of a user who has had the system for a while.
#pragma once

#include "tests/support/machine.h"

namespace zelto::test {

inline constexpr char letterPath[] = "C:\\TESTI\\LETTERA.TXT";
inline constexpr char namesPath[] = "C:\\TESTI\\NOMI.TXT";
inline constexpr char bookFolder[] = "C:\\ZELTO\\RUBRICA\\";

// Texts of several types in C:\TESTI and on A:, an address book here and one on D:, streets, and sounds in
// C:\SUONI. All are older than the machine's clock.
void Stock(Machine& machine);

} // namespace zelto::test
