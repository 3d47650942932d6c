// Noticing what has happened to the files of the loaded texts behind the system's back: working through an
// index that no longer fits its file would cut the document. A file that is newer than the list has changed;
// but the list is written at every hand-over, so the date and size that the index fits are on record too.
#pragma once

#include <string>
#include <string_view>

namespace zelto::mussardi {

// Every loaded text. Asks for missing disks, and may close texts or end the program.
void ControllaDate();

// Only the texts with pending edits, and those only if their disk is there.
void ControllaTestiInSospeso();

// Why a file cannot be reached, when its disk or its folder is missing; empty otherwise.
std::string PercorsoMancante(std::string_view percorso);

// The same for all the texts that have an index. Whether any had changed.
bool ControllaTestiIndicizzati();

// The same file may be loaded more than once: after it was changed through one slot, the others give up their
// index, and with it the edits that only the index holds.
void AvvisaAltreCopie(int slot);

// DATA<slot>.TMP: the date and size of the slot's file, as they were when its index was last known to fit.
std::string FileImpronta(int slot);
void AnnotaImpronta(int slot);

} // namespace zelto::mussardi
