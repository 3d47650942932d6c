// Searching a text, finding its sentences and changing its case.
#pragma once

#include "lib/text/units.h"

#include <optional>

namespace zelto {

// A letter or a digit, accented letters included.
bool CarattereParola(char carattere);

// To ignore case and accents, the pattern must be in lower case and without accents.
namespace opzioneRicerca {
inline constexpr int maiuscole = 0x01;
inline constexpr int accenti = 0x02;
inline constexpr int spaziEsatti = 0x04;
inline constexpr int ogniSeparatore = 0x08; // a blank matches any run of signs
inline constexpr int salti = 0x10;          // a blank matches any text
inline constexpr int saltiNellaRiga = 0x20;
} // namespace opzioneRicerca

struct Ricerca {
    std::string_view modello;
    int opzioni = 0;
    int posizione = 0; // the search starts beside it
    int limite = 0;    // the last position forwards, the first backwards
    Direzione direzione = Direzione::Avanti;
};

// The first and the last position of the match.
std::optional<Limiti> CercaNelBuffer(std::string_view testo, const Ricerca& ricerca);

// The Frase or the Periodo around a position, within a range.
Limiti LimitiFrase(std::string_view testo, Unita unita, Limiti ambito, int posizione);

// In the order of the menu TRASFTIP.
enum class Trasformazione { Maiuscolo, InizialeMaiuscola, Minuscolo, SiglaConPunti, SenzaPunti };

std::string TrasformaTestoBuffer(std::string_view testo, Trasformazione modo);

} // namespace zelto
