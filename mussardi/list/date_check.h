// Noticing what has happened to the files of the loaded texts behind the system's back. A file counts as
// changed when it is newer than the list, so whoever changes one writes the list afterwards.
#pragma once

#include <string>

namespace zelto::mussardi {

// Every loaded text. Asks for missing disks, and may close texts or end the program.
void ControllaDate();

// Only the texts with pending edits, whose index must fit their file. Whether any had changed.
bool ControllaTestiInSospeso();

// The same file may be loaded more than once: after it was changed through one slot, the others give up their
// index, and with it the edits that only the index holds.
void AvvisaAltreCopie(int slot);

// A file dated in the future would be newer than every list, so its date and size are kept in a work file.
std::string FileDataFutura(int slot);
void AnnotaData(int slot);

} // namespace zelto::mussardi
