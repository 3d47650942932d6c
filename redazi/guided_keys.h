// Practice in the real menus and questions. A script names each key in turn; the pupil is made to press just
// that one, and only then does the dialog get it.
#pragma once

#include "redazi/exercise.h"

#include <functional>
#include <vector>

namespace zelto::redazi {

struct Mossa {
    Atteso tasto; // Ctrl and Alt stand for their lone taps
    std::string_view avviso;
};

struct Copione {
    std::string_view premessa; // said before the dialog opens
    std::vector<Mossa> mosse;
    TastiFine tastiFine = TastiFine::Nessuno; // these reach the dialog too, and the move is asked again
};

// Gives the key that ended the dialog. One that outlasts the script is closed with Esc, and counts as Enter.
Tasto SeguiCopione(const Copione& copione, const std::function<Tasto()>& dialogo);

// The body of the hook.
Tasto ComandoEsercizio();

} // namespace zelto::redazi
