// The speech engine: speaks one stretch of a text on whatever device there is, and tells how far it got.
#pragma once

#include "lib/text/units.h"

namespace zelto {

enum class ModoLettura {
    Avanza,  // the position ends after what was heard
    Resta,   // the position ends at the start of the last stretch
    Spezzata // as Resta, in two stretches that meet at the position, with a tone between
};

// The last position of the text that the reader is on.
inline int ultimoLettura = 0;

struct Lettura {
    std::string_view testo;
    Limiti limiti;
    int posizione = 0;
    ModoLettura modo = ModoLettura::Avanza;
    Unita unita = Unita::FinoAllaFine;
};

// Gives the new position. A key that interrupts is put back, and statoInterruzione says so.
int MotoreLettura(const Lettura& lettura);

} // namespace zelto
