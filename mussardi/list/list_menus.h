// The commands on the list of loaded texts: moving among them, reordering and closing them, loading another,
// and entering them in the list of known texts.
#pragma once

#include "lib/menu/local_functions.h"

namespace zelto::mussardi {

// SELECMF.TMP: the texts that Tab and Shift+Tab keep to.
std::string FileSelezione();

// Tab, Shift+Tab, Alt+Tab for their menu, Ctrl+Tab to load another. Whether the current text may be another.
bool ComandoTestiCaricati(CodiceTasto tasto);

void InserimentoInLista();

// The local functions of the use menu that every text has.
FunzioniLocali VociMenuTesti();

enum class Quanti { Uno, Molti };

// "sul testo", "dei testi".
std::string FormeArticolo(std::string_view articolo, Quanti quanti = Quanti::Uno);

} // namespace zelto::mussardi
