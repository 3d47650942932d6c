// What the editor, a program outside the system, asks of the text manager.
#pragma once

#include <string>

namespace zelto::mussardi {

// Indexes the file to be merged in the scratch slot, and describes it in MERGEVAR.TMP.
[[nodiscard]] bool RispostaUnione(std::string percorso);

// Returns only when the program that is to go on is not there.
void ServiRichiestaUnione();

[[noreturn]] void SalvaEFinisci();

// Loads the notes of the current text, which stays current.
[[noreturn]] void AggiungiNote();

// After the editor has worked on the text's own file: its work is taken back, or becomes the pending edits.
[[noreturn]] void RitornoDallEditore();

} // namespace zelto::mussardi
