// What the targets that take a whole document have in common.
#pragma once

#include "lib/files/file_type.h"
#include "tests/fuzz/scratch.h"

#include <map>

namespace zelto::fuzz {

// A small file of each type.
std::map<TipoTesto, std::string> SampleTexts();

// Loads the bytes as the only text and indexes it. The input chooses its type, or has it recognised, and its
// width. False when it turns out not to be a text.
bool LoadText(test::Machine& machine, Input& input);

// For LoadText, after the given choices: the samples.
Seeds TextSeeds(std::initializer_list<int> choices = {});

// The current text's index must go forwards, and stay within its file.
void RequireSoundIndex();

} // namespace zelto::fuzz
