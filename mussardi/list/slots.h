// The slots of the list of loaded texts. A slot's work files, block marks and bookmarks go wherever it does.
#pragma once

#include "lib/text/loaded_texts.h"

#include <optional>

namespace zelto::mussardi {

bool StessoFile(std::string_view primo, std::string_view secondo);
std::optional<int> SlotDelFile(std::string_view percorso);

// A file may be loaded more than once.
std::vector<int> AltriSlotDelFile(int slot);

// The slot of the text that the current one was made from, if it is still loaded.
std::optional<int> CercaTestoCaricato();

// Makes a slot current, and leaves the hand-over code that resumes its last use.
void SelezionaTesto(int slot);

// Loads a file that was made from the current text, or takes the slot that has it, and makes it current.
// False when it cannot be indexed.
[[nodiscard]] bool AggiungiTesto(std::string percorso, std::string_view prefissoTitolo);

// Removes a text from the list, unsaved edits and all. After the last one there is nothing to return to, and
// the caller is asked for other texts.
void ChiudiTesto(int slot);

void SpostaTesto(int da, int a);

// Gives a text another place in the order; those in between move up or down.
void RiordinaTesto(int da, int a);

void CancellaFileDiLavoro(int slot);
void RinominaSeEsiste(std::string_view da, std::string_view a);

// The block marks, if they lie in that slot.
void TogliBlocco(int slot);

// Indexes the current text from its file, whatever is pending.
[[nodiscard]] bool RifaiIndice();

// The same, unless the index holds edits that the file does not.
[[nodiscard]] bool AggiornaIndice();

} // namespace zelto::mussardi
