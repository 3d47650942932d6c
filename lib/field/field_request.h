// A field that one program asks and CORVANT edits: both sides of CAMPO.TMP. The value itself travels as the
// hand-over argument.
#pragma once

#include "lib/field/field.h"
#include "lib/files/lines.h"

namespace zelto {

// A body for the ChiediCampo hook. A run that fails gives Esc.
EsitoCampo ChiediCampoACorvant(const Campo& campo);

// CORVANT's side, which takes the value from the hand-over argument and puts it back there.
// Nothing when the request is missing or damaged.
std::optional<Campo> LeggiRichiestaCampo();
void ScriviRispostaCampo(const EsitoCampo& esito);

// As requests hold them: their number, then a line for each. Nothing when the two do not agree.
std::optional<FunzioniLocali> LeggiFunzioniLocali(LettoreRighe& righe);

} // namespace zelto
