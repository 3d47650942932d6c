// Bringing entries into the user's book, all of them or chosen ones. An empty path means that the user chose
// nothing.
#pragma once

#include "tolverna/transfer/copy.h"

namespace zelto::tolverna {

// From a text file with an entry on each line.
void ImportaTesto(Rubrica& rubrica, std::string_view percorso);

// From the book to which that RUBRICA.DAT belongs.
void ImportaRubrica(Rubrica& rubrica, std::string_view percorso);

// Stores the lines of a text, without saving the book.
StatoCopia RegistraTesto(Rubrica& rubrica, std::string_view testo);

} // namespace zelto::tolverna
