// The spoken names of characters, letters and keys.
#pragma once

#include "lib/input/key_code.h"
#include "platform/file.h"

#include <optional>

namespace zelto {

// Whether a letter may be named by the phonetic alphabet, as the echo settings say.
enum class NomeLettere { SecondoEco, Semplice };

// While set, a capital letter is said to be one.
inline bool segnalaMaiuscole = false;

// The phonetic alphabet that the settings named when it was first needed. Close it to have it chosen again.
inline platform::File canaleAlfabeto;

// Every other file closes with its owner; that of the character names is opened again when it is needed.
void ChiudiTuttiFile();

// The character at a position as it is shown, without an accent that only guides the voice; as it is stored
// while segnalaMaiuscole is set.
char CarattereDaNominare(std::string_view testo, int posizione);

std::string NomeCarattere(char carattere);

// "B, Bologna".
std::string NomeLettera(char lettera);

std::string NomeCarattereEco(char carattere, NomeLettere lettere = NomeLettere::SecondoEco);

// "B maiùscola".
std::string NomeLetteraCaso(char carattere);

std::string NomeTasto(const Tasto& tasto, NomeLettere lettere = NomeLettere::SecondoEco);

// Lets the user pick from VUVOVED's character table, opened on a character or on none.
std::optional<char> ScegliCarattere(std::optional<char> attuale);

} // namespace zelto
