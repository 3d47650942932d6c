// What goes with a converted text to PASTURNE, which commits it: the request PASTURNE.TMP, and the list of
// loaded texts as it was, to go back to when the conversion comes to nothing.
#pragma once

#include "lib/files/file_type.h"
#include "platform/code_page.h"

#include <string>

namespace zelto::zavaro {

// Said once a converted text is in place.
inline constexpr Literal conversioneEffettuata = "Conversiòne effettuàta."_it;

// As it is spoken; empty for what is not a text.
std::string NomeTipoTesto(TipoTesto tipo);

// For the current text, before it is converted. A failure is told to the user.
[[nodiscard]] bool ScriviRichiestaConversione(TipoTesto nuovoTipo);

bool ConversioneRichiesta();

// Removes the converted text, and puts the old list back on the disk.
void AnnullaConversione();

// Removes the request, once the text is committed.
void ChiudiConversione();

} // namespace zelto::zavaro
