// Adding a word to the dictionary: the user is asked what kind of word it is, which gives its stem and
// paradigm.
#pragma once

#include <string_view>

namespace zelto::corvant {

// Esc at any step writes nothing.
void AggiungiParola(std::string_view parola);

} // namespace zelto::corvant
