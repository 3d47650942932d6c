// Converting the current text to another type, or from the Windows character set.
#pragma once

#include "lib/files/file_type.h"

namespace zelto::zavaro {

// These two go on to PASTURNE, which commits the text; they return when there is no conversion.
void MenuConversione();
void ChiediConversione();

// Leaves the text alone, and its plain form in AUSILIO.TMP; after a failure there is no such file.
void ConvertiRitorna();

void ConvertiAnsi();

// Returns only after a failure, which the user has heard, with the text and the list as they were.
void AvviaCaricamento(TipoTesto tipo);

// All of a rewrite but its commit.
[[nodiscard]] bool ConvertiTesto(TipoTesto tipo);

} // namespace zelto::zavaro
