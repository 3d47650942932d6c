// Choosing what part of the current text to work on, and how wide its lines are.
#pragma once

#include "lib/menu/menu.h"
#include "lib/text/units.h"

namespace zelto {

// The unit of text that the reader program handed over, and the zone that it found there.
inline std::optional<std::string> bufferUnita;
inline Limiti zonaLettore;

// BUFFER.TMP, in which that program leaves the unit.
struct UnitaConsegnata {
    int posizione = 0;
    Unita unita = Unita::Nessuna;
    std::string testo;
    bool integra = false; // the file holds at least the two numbers
};

UnitaConsegnata LeggiUnitaConsegnata();

enum class Zona { Testo, Paragrafo, Blocco, FinoAlCursore, DalCursore, TuttiITesti };

// The slot that holds the reader's zone or the marked block; 0 when there is neither.
int TestoDellaZona();

struct RichiestaZona {
    std::string nome; // follows "zona " in the title
    bool perParagrafi = false;
    int scelta = 0;
    bool soloQuestoTesto = false;
};

// The choice is the item of a Zona.
EsitoMenu ScegliZona(const RichiestaZona& richiesta);
int VoceDellaZona(Zona zona);
std::optional<Zona> ZonaDellaVoce(int voce); // nothing outside the menu

struct UnitaEstratta {
    std::string testo;
    int posizione = 0;   // as the search left it
    int scostamento = 1; // its place in the unit
};

// The unit around a position of bufferUnita.
UnitaEstratta TestoUnita(int posizione, Unita unita, Direzione direzione = Direzione::Ferma,
                         Margini margini = Margini::Nessuno);

// Esc gives the current text's stored width.
int ChiediCaratteriRiga();

} // namespace zelto
