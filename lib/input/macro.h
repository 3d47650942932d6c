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

// Held while a dialog waits for its answer. What the user opens meanwhile (a list of keys, a menu of
// functions, the clipboard, another program) serves that dialog alone, whose answer covers it: so it neither
// records nor takes a recorded answer. Starting or stopping a recording, or a macro, still counts.
class [[nodiscard]] MacroSospesa {
public:
    MacroSospesa();
    ~MacroSospesa();
    MacroSospesa(const MacroSospesa&) = delete;
    MacroSospesa& operator=(const MacroSospesa&) = delete;
};

} // namespace zelto
