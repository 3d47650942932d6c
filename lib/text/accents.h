// Taking the stress accents off vowels.
#pragma once

#include <optional>
#include <string>

namespace zelto {

// The plain vowel of a stressed one.
std::optional<char> SenzaAccento(char carattere);

// The last character keeps its accent, which is part of the spelling.
std::string SenzaAccenti(std::string testo);

} // namespace zelto
