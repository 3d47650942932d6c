// Questions that are answered with yes, no, or yes to all.
#pragma once

#include "lib/menu/local_functions.h"

namespace zelto {

enum class Risposta : char { Nessuna = 0, Si = 'S', Tutti = 'T', No = 'N' };

struct Domanda {
    std::string testo; // "?" is added when it lacks one
    Risposta predefinita = Risposta::Nessuna;
    bool conEsc = false;
    bool conTutti = false;
    FunzioniLocali funzioniLocali;
};

struct EsitoDomanda {
    Tasto tasto;
    Risposta risposta = Risposta::Nessuna; // only when confirmed

    bool Si() const { return risposta == Risposta::Si; }
    bool No() const { return risposta == Risposta::No; }
};

EsitoDomanda PoniDomanda(const Domanda& domanda);

// With "Domànda:" before its last sentence.
std::string PrefissoDomanda(std::string_view domanda);

} // namespace zelto
