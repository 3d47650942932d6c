// Local functions: the extra keys that a program attaches to a menu, a question or a field.
#pragma once

#include "lib/input/key_code.h"
#include "lib/menu/item.h"

#include <optional>
#include <vector>

namespace zelto {

// One function, taken apart when it is made. Its text form, in which hand-overs write it, is "5: Text" for
// the one reached with Shift+F5 and handed to its caller as F5, "215: Text" or "^B: Text" for one reached
// with that key, or a menu item with a key field, which only the menu of functions offers. Code writes it
// with its key, so that a mistyped one does not compile.
struct FunzioneLocale {
    std::optional<Tasto> tasto; // as written before the colon; an item keeps its key in its own field
    VoceMenu voce;              // the text after the colon, or the whole item

    FunzioneLocale() = default;
    // The text form, as a hand-over writes it.
    explicit FunzioneLocale(std::string_view testo);
    // The function written with that key before its colon, and this text after it.
    FunzioneLocale(const Tasto& tasto, std::string_view testo);
    FunzioneLocale(CodiceTasto codice, std::string_view testo) : FunzioneLocale(Tasto{codice}, testo) {}

    std::string Testo() const;
    bool operator==(const FunzioneLocale&) const = default;
};

// The key that a click on its line gives, if it names one.
std::optional<Tasto> TastoDellaFunzione(const FunzioneLocale& funzione);

// A numbered function, reached with Shift and the F key of its number.
bool FunzioneNumerata(const FunzioneLocale& funzione);

struct FunzioniLocali {
    std::vector<FunzioneLocale> voci;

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
