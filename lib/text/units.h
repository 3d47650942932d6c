// The units in which a text is read, and where the one around a position begins and ends.
#pragma once

#include <string>
#include <string_view>

namespace zelto {

enum class Unita { Nessuna = -1, FinoAllaFine, Carattere, Parola, Riga, Frase, Periodo, Tutto, Collegamento };

enum class Direzione { Indietro = -1, Ferma, Avanti };

// The blanks that a word takes with it.
enum class Margini { Prima = -1, Nessuno, Dopo, Entrambi };

// Positions from 1, both included.
struct Limiti {
    int inizio = 0;
    int fine = 0;

    bool operator==(const Limiti&) const = default;
};

struct UnitaTrovata {
    Limiti limiti;
    int posizione = 0;                      // a line's search moves it from the LF of a line end to the CR
    Direzione direzione = Direzione::Ferma; // a form feed stops it
    bool unitaPiena = false;

    // Whether it is a line that holds more than blanks.
    bool UnitaNonVuota() const { return unitaPiena; }
};

UnitaTrovata LimitiUnita(std::string_view testo, int posizione, Unita unita,
                         Direzione direzione = Direzione::Ferma, Margini margini = Margini::Nessuno);

// Whether a CR LF begins at the position.
bool ACapoIn(std::string_view testo, int posizione);

std::string EstraiDaBuffer(std::string_view testo, int posizione, int quanti);

} // namespace zelto
