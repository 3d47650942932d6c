// Rewriting the current text. The new text, index and entries are made in AUSILIO.TMP, PARAG.TMP and
// INDICE.TMP, and only the commit touches the old ones. A failure is told to the user.
#pragma once

#include "zavaro/store/draft.h"

namespace zelto::zavaro {

// Adds to the pending block, and writes it when it is large enough.
Status Accoda(Scrittura& scrittura, std::string_view byte);

// Makes the backups and the three files, and gives the list in memory the new text's marks and totals.
[[nodiscard]] bool ScriviIndiceTesto(const Lavoro& lavoro);

// The commit, after which the text counts as changed. Without success the text is the old one.
[[nodiscard]] bool RegistraTesto();

// Both; without success the list in memory is the old one too.
[[nodiscard]] bool RiscriviTesto(const Lavoro& lavoro);

void CancellaRiscrittura();

} // namespace zelto::zavaro
