// In a plain terminal the course asks for keys that cannot arrive, and a beginner has no way to read what
// stands for them: so it is said, when each is needed.
#pragma once

#include "redazi/keys.h"

namespace zelto::redazi {

// Empty on any other console, and for a key that every terminal has.
std::string ComeSostituire(const Pressione& pressione);

// Says that, if there is anything to say.
void SuggerisciSostituto(const Pressione& pressione);

// The same for letters typed with Ctrl and Alt held.
void SuggerisciSequenza();

} // namespace zelto::redazi
