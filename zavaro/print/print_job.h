// Printing the current text or its block, or making a preview of it: the menu, then the job.
#pragma once

namespace zelto::zavaro {

enum class TipoStampa { Testo, Blocco, Anteprima };

// Whether the job went to its end: every byte printed, or a preview left in FileAnteprima.
bool ZavaroTesto(TipoStampa tipo);

} // namespace zelto::zavaro
