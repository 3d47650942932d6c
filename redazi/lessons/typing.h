// The exercises on the keys that write. Each gives the key that ended it.
#pragma once

#include "lib/input/key_code.h"

namespace zelto::redazi {

// Every key is named, until three blanks in a row.
Tasto ScritturaLibera();

// Dictation, again and again until a text is typed with no mistake.
Tasto ComponiParola();
Tasto ComponiFrase();
Tasto ComponiNumero();

// A text of the pupil's own, ended by Enter; in the second, Backspace must be used too.
Tasto ScriviConInvio();
Tasto ScriviConBackspace();

} // namespace zelto::redazi
