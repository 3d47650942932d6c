// One entry as a list of labelled lines, to be heard or printed.
#pragma once

#include "lib/field/field.h"
#include "tolverna/book/book.h"
#include "tolverna/devices/printer.h"

namespace zelto::tolverna {

// In the order of campiVisibili.
enum class CampoRubrica { Cognome = 1, Nome, Qualifica, Telefono, Indirizzo, Nascita, Note, Categoria };

// Categories have none.
DescrittoreCampo DidascalieCampi(CampoRubrica campo);

enum class ModoVista {
    Lista,
    Completa, // with keys of its own, and without the fields that the settings hide
    Stampa,
};

// True when the user asks to change the entry. A caller that asked for a telephone number gets it from here.
bool DatiNominativo(const Nominativo& nominativo, const Categorie& categorie, ModoVista modo);

// Every line, on a printer that is already open.
bool StampaNominativo(Zavaronte& stampante, const Nominativo& nominativo, const Categorie& categorie);

// Ejects the page and closes the printer.
void FineStampa(Zavaronte& stampante);

} // namespace zelto::tolverna
