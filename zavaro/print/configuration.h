// The spoken menus that change the print settings.
#pragma once

#include "zavaro/print/settings.h"

namespace zelto::zavaro {

// Saves the settings when the user leaves. For a preview, what concerns only the printer is not offered.
void ConfiguraZavaro(ImpostazioniZavaro& impostazioni, bool anteprima);

void ImpostaPagina(ImpostazioniZavaro& impostazioni);

// How stamped paper is put into the printer; a choice is saved.
void ConfiguraBollo(ImpostazioniZavaro& impostazioni);

} // namespace zelto::zavaro
