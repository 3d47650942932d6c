// Reading a unit aloud: straight, or naming its signs, spelling it, skipping brackets, marking emphasis.
#pragma once

#include "lib/speech/engine.h"
#include "lib/text/attributes.h"

namespace zelto {

// The bits of the reading options. Any of them makes the text a document, with attributes and empty lines.
namespace opzioneLettura {
inline constexpr int documento = 0x01;
inline constexpr int fermaAlleNote = 0x02;
inline constexpr int saltaTonde = 0x04;
inline constexpr int saltaQuadre = 0x08;
inline constexpr int enfasi = 0x10;
} // namespace opzioneLettura

enum class Dettaglio { Nessuno, Punteggiatura, OgniCarattere, Alfabeto };

struct StileLettura {
    int opzioni = 0;
    Dettaglio dettaglio = Dettaglio::Nessuno;
    Attributi attributi = 0;
};

struct UnitaLetta {
    int posizione = 0;
    Attributi attributi = 0;
};

// Whether the attributes show a part in brackets that the options leave out.
bool ParteSaltata(int opzioni, Attributi attributi);

// Where a byte that leaves these attributes stands towards such a part.
enum class Parentesi { Fuori, Aperta, Dentro, Chiusa };
Parentesi ControllaModificatori(bool eraDentro, int opzioni, Attributi attributi);

UnitaLetta LeggiUnita(const Lettura& lettura, const StileLettura& stile = {});

// A whole text, with its signs named.
void LeggiStringa(std::string_view testo);

} // namespace zelto
