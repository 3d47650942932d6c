// Macros: the answers given to menus, questions and fields, kept in the hand-over record so that they
// run on from one program into the next.
#pragma once

#include "lib/input/key_code.h"

#include <optional>

namespace zelto {

struct RispostaMacro {
    std::string testo;
    std::optional<CodiceTasto> tasto; // the key that ended the dialog, unless it was Enter
    bool completa = true;             // false for a last answer that lacks its closing byte
};

// During playback, takes the next answer.
std::optional<RispostaMacro> ProssimaRisposta();

// During recording, adds one.
void RegistraRisposta(std::string_view testo, CodiceTasto tasto);

// Ends playback, when an answer does not fit its dialog.
void InterrompiMacro();

// Starts playing DATI\MACRO.DAT, if there is one.
void EseguiMacro();

// Starts recording, or stops and saves what was recorded.
void CommutaRegistrazione();

} // namespace zelto
