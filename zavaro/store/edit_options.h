// The editing options, DATI\EDITCNF.DAT, which the editor shares, and the dialog for those of a paragraph.
#pragma once

#include "zavaro/store/formatter.h"

namespace zelto::zavaro {

// In the order of the file. A choice is 0 until it has been made.
struct OpzioniEdit {
    int letturaInScrittura = 0; // an item of the menu LETSCRIT
    int letturaInMovimento = 0;
    int controlloOrtografico = 0;
    int tipoCorrezione = 0;
    int formattazioneAutomatica = 0;
    int primoRiservato = 0;
    Allineamento modoParagrafo = Allineamento::Nessuno;
    Rientro modoRientro{};
    int caratteriRientro = 0;
    int righeVuoteParagrafo = 0;
    int secondoRiservato = 0;
};

inline OpzioniEdit opzioniEdit;

void LeggiEditCnf();

// Tells the user when it fails.
void ScriviEditCnf();

// Reads the options when they have no mode yet; the first mode is justified.
Allineamento ModoParagrafoAttuale();

// Asks what the formatting options need: the text's width and the layout, the blank lines.
// False when the user gives up, which leaves the text's width as it was.
[[nodiscard]] bool OpzioniParagrafo(int opzioni, int larghezzaMassima = 0);

} // namespace zelto::zavaro
