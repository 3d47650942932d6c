// The menus on which the pupil practises: sound effects, the characteristics of a sound, first names.
#pragma once

#include "lib/menu/menu.h"
#include "redazi/effects.h"
#include "redazi/guided_keys.h"

namespace zelto::redazi {

// Once, under a script.
Tasto EsercizioMenuEffetti(const Copione& copione);
Tasto EsercizioTipiSuono(const Copione& copione);

// Freely, until "Proseguire".
Tasto EsercizioEffetti(Effetto primo);
Tasto ProvaTipiSuono();

// Until the pupil has chosen what is asked: three effects in a row, or one sound.
Tasto QuizEffetti();
Tasto QuizTipiSuono();

EsitoMenu EsercizioNomi();

} // namespace zelto::redazi
