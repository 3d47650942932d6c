// Printing the current text or its block, or making a preview of it: the menu, then the job.
#pragma once

namespace zelto::zavaro {

enum class TipoStampa { Testo, Blocco, Anteprima };

// Whether it has left a preview in FileAnteprima.
bool ZavaroTesto(TipoStampa tipo);

} // namespace zelto::zavaro
