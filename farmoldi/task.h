// What the hand-over code asks to be chosen, and where the choice is left for the next program.
#pragma once

#include "farmoldi/names/nouns.h"

#include <string>

namespace zelto::farmoldi {

struct Incarico {
    Genere tipoScelta = Genere::Testi; // or Archivi
    std::string fileCaricati;
};

Incarico IncaricoDelCodice(int codice);

// The list of the loaded texts, or that of the loaded archives.
std::string FileDeiCaricati(Genere genere);

// Whether the text being chosen is the one that the scanner will write to.
bool PerLoScanner();

} // namespace zelto::farmoldi
