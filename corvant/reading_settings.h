// How texts are read aloud: the settings of DATI\LETTCNF.DAT and the dialog that changes them.
#pragma once

#include "lib/menu/marks.h"

namespace zelto::corvant {

// Four integers of 16 bits.
struct ConfigLettura {
    int modoNote = 0; // the line of the menu LETTNOTE
    int opzioni = 0;  // opzioneLettura
    int decimiDiPausa = 0;
    int minuti = 0;

    std::string Codifica() const;
    static ConfigLettura Decodifica(std::string_view byte);
};

// Asks for the parts that the marks select; without marks the user selects them. Tells whether it saved.
bool ConfiguraLettura(const MarcheMenu& selezione);

} // namespace zelto::corvant
