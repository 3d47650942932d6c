// The conversation before a search or a replacement. The reader does the work itself, and finds what the user
// asked for in RICERCA.TMP or IMPSOST.TMP.
#pragma once

#include "lib/input/key_code.h"

namespace zelto::mussardi {

// The whole dialog, its options alone, or none of it to repeat the last search, as the hand-over code says.
[[noreturn]] void DialogoRicerca();

// Only the zone and the way of replacing, for a search that the reader has set up.
[[noreturn]] void ScelteSostituzione();

// Positions in their menus; 0 before they are chosen.
struct Sostituzione {
    std::string testo;
    int zona = 0;
    int modo = 0;
};

// Asks for the zone and the way of replacing.
Tasto ModoSostituzione(std::string_view chiave, Sostituzione& sostituzione);

enum class Lato { Inizio, Fine };

// Offers to drop the blanks at one end of a text. Gives the key that ended the question, or else the one
// given.
Tasto TogliSpaziChiave(std::string& testo, Lato lato, Tasto tasto);

} // namespace zelto::mussardi
