// The kinds of step that the tables of lessons/ are made of.
#pragma once

#include "lib/text/strings.h"
#include "redazi/guided_keys.h"
#include "redazi/lesson.h"

#include <span>

namespace zelto::redazi {

// The key decides what follows, unless the step itself names the next one.
struct EsitoPasso {
    Tasto tasto;
    std::optional<int> prossimo;
};

inline EsitoPasso VaiAlPasso(int numero)
{
    return {.prossimo = numero};
}

// Some lines on a key, which the pupil then presses. F1 skips it.
struct ProvaTasto {
    std::string_view righe;
    Atteso atteso;
    std::string_view invito;
};

// Some lines, then an exercise that has a dialog of its own.
struct Pratica {
    std::string_view righe;
    Tasto (*esercizio)();
};

// A menu that takes only the keys of a script.
struct MenuGuidato {
    Tasto (*menu)(const Copione& copione);
    Copione copione;
};

// A step that may lead elsewhere.
using Bivio = EsitoPasso (*)();

struct Passo {
    int numero;
    std::variant<Elenco, FileLezione, ProvaTasto, Pratica, MenuGuidato, Bivio> contenuto;
};

// The table must hold that number. After an Esc, any key may interrupt a lesson.
EsitoPasso SvolgiPasso(std::span<const Passo> passi, int numero, const Tasto& precedente);

} // namespace zelto::redazi
