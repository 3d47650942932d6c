// Whether an Italian word exists, and what it is: some stem of the dictionary must be a prefix of it, and the
// rest an ending of that stem.
//
// This folder needs nothing of the machine, so the dictionary's generator is built from it too.
#pragma once

#include "corvant/lexicon/word_file.h"

namespace zelto::corvant {

// The word may hold capitals, blanks and a final full stop.
Classe AnalizzaParola(const FileParole& dizionario, std::string_view parola);

inline bool ParolaNota(const FileParole& dizionario, std::string_view parola)
{
    return AnalizzaParola(dizionario, parola) != Classe::Sconosciuta;
}

// As a text has it: written without a capital, a word is not a proper noun, such as "Arba" or "Verano".
Classe AnalizzaScritta(const FileParole& dizionario, std::string_view parola);

inline bool ParolaScritta(const FileParole& dizionario, std::string_view parola)
{
    return AnalizzaScritta(dizionario, parola) != Classe::Sconosciuta;
}

// "qual'" before any word, and "un'", "nessun'" and their kin before a masculine one, as in "un'altro": each
// piece is a word, but together they are a misspelling.
bool ElisioneScorretta(const FileParole& dizionario, std::string_view elisa, std::string_view seguente);

// As the dictionary spells it: in lower case, and with an accent for an apostrophe that stands for one.
std::string FormaNormale(std::string_view parola);

// The last letter takes the accent that an apostrophe after it would stand for. False when it cannot.
bool AccentaFinale(std::string& parola);

} // namespace zelto::corvant
