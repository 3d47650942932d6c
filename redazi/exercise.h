// The key exercise: it waits for one key, names the wrong ones and tells in which row to look.
#pragma once

#include "redazi/keys.h"

namespace zelto::redazi {

// Any key of that row.
struct Fila {
    int numero;
};

// A character is accepted in either case.
using Atteso = std::variant<CodiceTasto, char, Modifier, Fila>;

// The keys that give up an exercise, besides Esc and Ctrl+Esc.
enum class TastiFine { Nessuno, F1, F1EF2 };

struct Esercizio {
    Atteso atteso;
    std::string_view invito; // spoken first
    TastiFine tastiFine = TastiFine::Nessuno;
    bool lode = true;
};

struct EsitoEsercizio {
    Tasto tasto; // Enter for success. Esc comes back as Esc even when it was expected
    bool errore = false;
};

EsitoEsercizio EsercizioTasto(const Esercizio& esercizio);

// "della prima fila."
std::string DellaFila(int fila);

} // namespace zelto::redazi
