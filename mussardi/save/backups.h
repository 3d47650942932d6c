// The copies of a text and of its index entries as they were before the pending edits.
#pragma once

#include "lib/text/loaded_texts.h"

namespace zelto::mussardi {

// With no edits pending, a copy is left from edits that were saved, and must never be put back. For all
// the texts, since a job may go on into the others.
void CancellaCopieScadute();

// What was saved through one slot must not be undone from the backup of another that has the same file.
void CancellaCopieSuperate(int slotSalvato);

// Before the text's own file is changed. A copy that is in force stays; a failure is told to the user.
[[nodiscard]] bool AssicuraCopia(int slot);

// Copies the backup, if there is one, over the text's file, and gives the slot its old type.
[[nodiscard]] bool RipristinaTesto(int slot);

// The same for the index entries.
[[nodiscard]] bool RipristinaVoci(int slot);

// What the file of the index entries says, when none are being worked on.
StatoIndiceVoci StatoDelleVoci(const TestoCaricato& testo);

} // namespace zelto::mussardi
