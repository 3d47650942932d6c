// The kinds of list: how their items are shown and spoken.
#pragma once

namespace zelto {

enum class TipoLista {
    Semplice,
    ConPunteggiatura, // these three go through the unit reader, in ever more detail
    Compitata,
    Alfabeto,
    Etichette, // "label: value"
    File,      // a file name, then the bytes of its details
    Cifre,
    Caratteri,   // one character each
    ConDettagli, // a text, then the bytes of a file's details
    Testo,
    Tasti, // a text with a key field
    Numeri,
    TestoNumerato, // searched by the number before its "-"
    NomiFile,
    DelProgramma = 1000, // from here on, the program's LeggiVoce supplies the items
};

} // namespace zelto
