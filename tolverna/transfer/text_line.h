// Making entries out of the lines of a text: first name, surname, then addresses and telephones as they come.
#pragma once

#include "tolverna/book/entry.h"

namespace zelto::tolverna {

// The lines that are not blank, whatever ends them, with single blanks between their words.
std::vector<std::string> RigheDelTesto(std::string_view testo);

Nominativo NominativoDaRiga(std::string_view riga);

} // namespace zelto::tolverna
