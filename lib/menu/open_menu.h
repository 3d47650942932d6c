// The inside of SceltaMenu: the state of a menu while it is open, and the routines that work on it.
#pragma once

#include "lib/menu/menu.h"
#include "lib/screen/screen_stack.h"
#include "lib/text/units.h"

namespace zelto {

// The frame of the items, which stands in column 1. Places count the visible items, from 1.
struct CorniceMenu {
    int riga = 1;      // of its top edge
    int righe = 0;     // of items
    int larghezza = 0; // inside
    int primoPosto = 1;

    int RigaInferiore() const { return riga + righe + 1; }
    int UltimoPosto() const { return primoPosto + righe - 1; }
    int ColonnaFreccia() const { return larghezza - 1; }
};

struct MenuAperto {
    const Menu& menu;
    int scelta = 0;
    MarcheMenu marche;
    MisuraMenu misura;
    std::string titolo; // without header and help
    int visibili = 0;

    bool taci = false;             // the current item is not spoken at the next occasion
    bool dettagli = false;         // every item is followed by its description
    int fineLettura = 0;           // a list reads itself up to this item, and ends if it lies past the last
    bool conMaiusc = false;        // how the last key was pressed
    std::optional<Tasto> ripetuto; // to be taken in place of the next key

    CorniceMenu cornice;
    bool descrizioneAperta = false;

    int NumeroVoci() const { return std::max(menu.numeroVoci, static_cast<int>(menu.voci.size())); }
    int Ultima() const { return UltimaVisibile(NumeroVoci(), marche); }
    int Selezionate() const { return NumeroVoci() - ContaVisibili(NumeroVoci(), marche, Marca::Scelta); }

    ModoMenu Modo() const { return menu.modo == ModoMenu::MultiplaLibera ? ModoMenu::Multipla : menu.modo; }
    bool Multipla() const { return Modo() == ModoMenu::Multipla; }
    bool Lista() const { return menu.modo == ModoMenu::Lista; }
    bool ConDettagli() const { return menu.tipo == TipoLista::File || menu.tipo == TipoLista::ConDettagli; }

    bool Assente(int indice) const { return marche.DellaVoce(indice) == Marca::Assente; }
    VoceMenu VoceA(int indice) const { return CampiVoce(menu.voci, indice, menu.tipo); }
    VoceMenu Corrente() const { return VoceA(scelta); }
};

// The screen: menu_box.cpp.

// Gives the width of the item's text; Colore::Invisibile only measures it.
int ScriviVoce(const VoceMenu& voce, Punto dove, int larghezza, Colore colore);

// The title from that row on, and under it the empty frame.
void DisegnaMenu(MenuAperto& aperto, int riga);

// The rows in view, scrolled so that the current item is among them.
void DisegnaVoci(MenuAperto& aperto);

void RiquadroDescrizione(MenuAperto& aperto, std::string_view testo);
void ChiudiDescrizione(MenuAperto& aperto);

// The voice: menu_speech.cpp.

void PresentaMenu(const MenuAperto& aperto);
void DiciVoceCorrente(MenuAperto& aperto);
void DiciSceltaFatta(const MenuAperto& aperto);

// The function keys that tell about the menu and its items. False for any other key.
bool EseguiTastoInformativo(MenuAperto& aperto, CodiceTasto codice);

// Multiple selection: menu_selection.cpp.

// False when the key is not one of those that work on the marks.
bool EseguiTastoSelezione(MenuAperto& aperto, const Tasto& tasto);

// The items that bear a mark, as a list.
void MostraSottolista(const MenuAperto& aperto, Marca voluta, std::string_view titolo);

// Moving and leaving: menu_keys.cpp. A key that is given back ends the menu.

// To that item or, if it is absent, the next one that way; failing that, the nearest one behind.
void VaiAllaVoce(MenuAperto& aperto, int indice, Direzione direzione);

std::optional<Tasto> EseguiTastoMenu(MenuAperto& aperto, const Tasto& tasto);

} // namespace zelto
