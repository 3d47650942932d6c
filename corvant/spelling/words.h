// What a word looks like: where it ends, whether it could be Italian, and its capitals.
#pragma once

#include "lib/text/units.h"

namespace zelto::corvant {

bool SeparatoreParola(char carattere, bool conTrattino = false);

// Too many vowels, consonants or equal characters in a row.
bool ParolaImplausibile(std::string_view parola);

enum class Capitali { Nessuna, Iniziale, Poche, Molte, Tutte };
Capitali ClasseMaiuscole(std::string_view parola);

// Of several words, only the first.
std::string MaiuscolaIniziale(std::string_view parola);

// A run of characters other than blanks beside a word; empty when there is none.
struct Confinante {
    std::string_view testo;
    Limiti limiti; // with the separators that were left out of the text
};

// The one before a position, without the separators at its end.
Confinante ParolaPrecedente(std::string_view testo, int posizione);

// The one from a position on, without the separators at its start.
Confinante ParolaSeguente(std::string_view testo, int posizione);

std::string_view SenzaSeparatoriIniziali(std::string_view testo);

} // namespace zelto::corvant
