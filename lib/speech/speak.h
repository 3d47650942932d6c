// Saying things. In a text, the speech mark introduces what a synthesiser would read badly:
//     ≡word    ≡31/12/1999    ≡10:05    ≡-1.234,5≡    ≡≡FILE.TXT≡    ≡≡≡0612345≡
#pragma once

#include "lib/speech/list_kind.h"
#include "lib/text/strings.h"

namespace zelto {

void Parla(std::string_view testo);

// Parla, even where speech is optional.
void ParlaSubito(std::string_view testo);

// An item as its kind asks, after its number unless that is 0.
void ParlaPerTipo(std::string_view testo, TipoLista tipo = TipoLista::Semplice, int numero = 0);

// "label: value", in two tones; then the tone is what it was.
void ParlaEtichetta(std::string_view testo, TipoLista tipo = TipoLista::Etichette);

// Expands the marked items.
std::string PreparaTesto(std::string_view testo);

std::string CompitaStringa(std::string_view testo);

// A file name as a marked item.
std::string NomeMarcato(std::string_view percorso);

// The width of a text on the screen.
int LunghezzaSenzaMarcatori(std::string_view testo);

} // namespace zelto
