// The machine of the targets that need files, a voice or a keyboard. One serves the whole process.
#pragma once

#include "tests/fuzz/target.h"
#include "tests/support/machine.h"

namespace zelto::fuzz {

// For a new try: the library is as a program finds it at its start, but the files are as the last try left
// them. Each of the keys stands for one that moves, chooses or types; after them the user leaves everything.
test::Machine& FreshMachine(std::string_view keys = {});

// For seeds: the bytes that stand for these keys, named as in a script.
std::string Keys(std::initializer_list<std::string_view> names);

} // namespace zelto::fuzz
