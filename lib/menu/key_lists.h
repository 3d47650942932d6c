// Lists of keys, and the menus whose items depend on conditions, which VUVOVED shows on request.
#pragma once

#include "lib/menu/menu.h"

namespace zelto {

// The keys that mean the same everywhere.
Tasto MenuTastiFissi();

// A dialog's keys, from a menu file or else from its local functions: a list, or with Shift+F2 a menu, whose
// key is given to be replayed.
std::optional<Tasto> MenuTasti(std::string_view titolo, const FunzioniLocali& funzioni,
                               std::string_view nomeMenu, CodiceTasto apertura);

// The request in MENUMULT.TMP; listaStringhe travels with it.
struct RichiestaMenu {
    std::string titolo;
    bool daScegliere = false; // a menu rather than a list
    TipoLista tipo = TipoLista::Tasti;
    std::vector<int> condizioni; // numbered from 1 in the menu file
    FunzioniLocali funzioniLocali;
};

struct RispostaMenu {
    Tasto tasto;
    std::string scelta; // the chosen line, or the marks of a list
};

// A run that fails gives Esc.
RispostaMenu MenuMultiplo(std::string_view nomeMenu, const RichiestaMenu& richiesta);

// VUVOVED's side of the file. Reading the request sets listaStringhe.
std::optional<RichiestaMenu> LeggiRichiestaMenu();
void ScriviRispostaMenu(const Tasto& tasto);

// With Shift+F3 a menu of functions, whose key is given to be replayed; otherwise the list of their keys.
std::optional<Tasto> MenuFunzioni(std::string_view nomeMenu, std::vector<int> condizioni,
                                  CodiceTasto apertura);

} // namespace zelto
