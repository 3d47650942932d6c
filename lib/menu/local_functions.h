// Local functions: the extra keys that a program attaches to a menu, a question or a field.
#pragma once

#include "lib/input/key_code.h"
#include "lib/menu/item.h"

#include <optional>
#include <vector>

namespace zelto {

struct FunzioniLocali {
    // "5: Text" is Shift+F5, handed to the caller as F5; "215: Text" and "^B: Text" name their key.
    std::vector<std::string> voci;

    // Every key that the dialog does not use ends it.
    bool ogniTasto = false;
};

// The key as the caller gets it, if it is one of them.
std::optional<Tasto> TastoLocale(const Tasto& tasto, const FunzioniLocali& funzioni);

// The way back, for a macro, which records a numbered function as its caller got it.
Tasto ComePremuto(CodiceTasto ricevuto);

// The entries as menu items with a key field; those that name no key are left out.
std::vector<VoceMenu> VociDelleFunzioni(const FunzioniLocali& funzioni);

// Whether MenuFunzioniLocali ended on a function.
bool FunzioneScelta(const Tasto& tasto);

enum class ContestoFunzioni { Domanda = 1, Menu, Campo, Altro, SoloTitolo };

// The functions as a list of keys or as a menu, according to the key that asked for them.
// Esc or Shift+F2 means that none was chosen.
Tasto MenuFunzioniLocali(const FunzioniLocali& funzioni, ContestoFunzioni contesto, std::string_view titolo,
                         CodiceTasto apertura);

// Esc, the movement keys and Shift+Enter.
bool TastoMovimento(CodiceTasto codice);

} // namespace zelto
