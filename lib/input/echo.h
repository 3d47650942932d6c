// Speaking back what the user types.
#pragma once

#include "lib/speech/names.h"

namespace zelto {

void EcoCarattere(char carattere, NomeLettere lettere = NomeLettere::SecondoEco);

enum class FormaEco { Nessuna, Caratteri, Parole, CaratteriEParole };

// The form that the settings ask for.
FormaEco FormaEcoImpostata();

struct Battuta {
    char carattere = ' ';
    std::string_view testo; // the field before the character goes in
    int posizione = 1;
    FormaEco forma = FormaEco::Nessuna;
    bool senzaEco = false;
    bool correzione = false; // check the spelling of a word when it is finished
};

// What takes the place of the text from inizioParola up to the cursor: as a rule, just the character.
struct Scritto {
    std::string testo;
    int inizioParola = 1;
};

Scritto EcoScrittura(const Battuta& battuta);

// Between two spoken pieces: whether a key asks to stop. The key is put back.
bool TastoDuranteParlato();

} // namespace zelto
