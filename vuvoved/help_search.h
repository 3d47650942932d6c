// Searching all the help files for a text.
#pragma once

#include <string_view>

namespace zelto::vuvoved {

struct OpzioniRicerca {
    bool parolaIntera = false;
    bool maiuscole = false; // whether case matters
    bool accenti = false;
};

bool ContieneTesto(std::string_view guida, std::string_view cercato, const OpzioniRicerca& opzioni);

// Asks for the text, and offers the files that hold it.
void CercaNegliAiuti();

} // namespace zelto::vuvoved
