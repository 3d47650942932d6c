// The spoken menu: every menu, multiple selection and list of the system goes through SceltaMenu.
//
//     const auto esito = SceltaMenu({.titolo = "formàto"_it, .voci = {"Testo", "Pàgina"_it}});
#pragma once

#include "lib/menu/local_functions.h"
#include "lib/menu/marks.h"

namespace zelto {

enum class ModoMenu {
    Scelta,
    Multipla, // leaving with nothing selected selects the current item
    Nessuno,  // returns at once, confirmed
    Lista,    // only to be read; it reads itself
    ListaDelleScelte,
    MultiplaLibera, // as Multipla, but nothing selected stays so
};

// What measuring the items finds. Whoever knows it already spares the menu from fetching them all.
struct MisuraMenu {
    int larghezza = 0;
    bool ordinate = false;
    bool conTasti = false; // some item has a key field
};

struct Menu {
    std::string titolo; // a header for a box of its own may precede it, ended by ␀
    std::vector<VoceMenu> voci;
    int numeroVoci = 0; // when above the size of voci, the rest come from the LeggiVoce hook
    int scelta = 0;     // the item to open on, from 1
    MarcheMenu marche;
    ModoMenu modo = ModoMenu::Scelta;
    TipoLista tipo = TipoLista::Semplice;
    FunzioniLocali funzioniLocali;
    MisuraMenu misura;
    bool diciTitolo = false;
    bool taciPrimaVoce = false;
    bool esceConTab = false; // Tab, Shift+Tab and Shift+Enter end the menu
    int leggiFinoA = 0;      // where a list stops reading itself; 0 is at its end
};

// After Esc, the choice and the marks are those given. A menu with no items gives Esc and the choice 0.
struct EsitoMenu {
    Tasto tasto;
    int scelta = 0;
    MarcheMenu marche;
    MisuraMenu misura;
    VoceMenu voce; // the chosen item as its source gave it; empty after Esc
};

EsitoMenu SceltaMenu(const Menu& menu);

} // namespace zelto
