// Leaving the text manager: on to the program that does a job on the current text, or back to the caller.
// Whatever goes on to another program returns only when that failed, which the user has then been told.
#pragma once

#include "lib/text/uses.h"

#include <string_view>

namespace zelto::mussardi {

// Writes the list, and transfers with the current text's path as the argument.
void ConsegnaLista(std::string_view programma, int codice);

// For a job of ZAVARO or of the editor.
void ConsegnaTesto(int codice);

// Back to the reader if it is among the callers, else on to it, with the action as its second code.
void AlLettore(Impiego impiego);

// Back to the reader, wherever it is in the chain.
void TornaAlLettore();

// The current text is an archive: its own program takes this one's place.
void CambiaTipoElenco();

// Returns to a caller that asked for a service and goes on working on the texts.
[[noreturn]] void Rispondi(int codice);
[[noreturn]] void RispondiConLista(int codice);

// Ends the work on the loaded texts, and with it a nested run.
[[noreturn]] void Termina(int codice);

// Termina, once no edits are left to save.
[[noreturn]] void ConcludiLavoro();

} // namespace zelto::mussardi
