// The stack of screens under the dialogs, the status line, and the area where speech shows its text.
#pragma once

#include "lib/libasm/video.h"

#include <string>

namespace zelto {

// The usable rows; the status line is on the last.
inline int righeSchermo = 25;

// The frame of the key box that is on the screen, if any. Each level has its own.
inline Rettangolo corniceTasti;

enum class Schermo {
    Spingi = -1,          // push a level
    Azzera,               // forget every level and clear
    Nuovo,                // save, clear and push
    Salva,                // save the screen, if it is worth saving
    Ripristina,           // pop a level
    RipristinaDopoTasto,  // the same, after a key when there is no voice
    RigaStato,            // draw the status line, or dim the screen if it is there
    RigaStatoSenzaPulire, // the same, without clearing
    RidisegnaRigaStato,
};

void GestioneSchermo(Schermo operazione);

// For the dialogs of a child run: a level over the caller's screen, which stays in sight.
void ApriLivello();

// The video pages in use, at least 1.
int ProfonditaSchermo();

// Whether a dialog level is on the screen.
bool UscitaDirettaAttiva();

// A dialog's own level: saves, pushes and draws the status line, and pops at the end of the scope.
class [[nodiscard]] LivelloSchermo {
public:
    LivelloSchermo();
    ~LivelloSchermo();
    LivelloSchermo(const LivelloSchermo&) = delete;
};

// The colour of the direct output.
void ImpostaAttributo(Colore colore);

// Given as the character, moves the direct output to the row held by the column.
inline constexpr int spostaUscita = -1;

// One character of direct output, by its code. Column 0 starts a new line; gives the next column.
int ScriviCarattereVideo(int carattere, int colonna);

// Shows a percentage and gives it as " 33".
std::string Percentuale(std::int64_t parte, std::int64_t totale);

} // namespace zelto
