// The streets as the user hears them: the menu of them all, and the data of one.
#pragma once

#include "lib/menu/item.h"
#include "rezadiva/directory.h"

namespace zelto::rezadiva {

// Where the menu opens; 0 is nowhere yet.
inline int stradaCorrente = 0;

// Lets the user choose stradaCorrente. False after Esc.
bool ElencoStrade();

void ConsultazioneStrada(const RecordStrada& strada);

// "Via Appia"
std::string TipoENome(const RecordStrada& strada);

// The body of the LeggiVoce hook: the menu reads only the streets that it shows.
VoceMenu VoceStrada(std::span<const VoceMenu> voci, int indice, TipoLista tipo);

} // namespace zelto::rezadiva
