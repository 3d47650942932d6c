// Changing paragraphs without touching the text's file: their bytes go to slots in TESTZELT.TMP, and the
// index points there until the text is saved. A failure is told to the user, and changes nothing.
#pragma once

#include "zavaro/store/draft.h"

namespace zelto::zavaro {

// Stores the paragraph if it was changed. A new slot may stay in memory until ScaricaBlocco.
[[nodiscard]] bool SalvaCorrente(Paragrafo& paragrafo);

// Stores every paragraph of the job, on the disk.
[[nodiscard]] bool ModificaParagrafi(const Lavoro& lavoro);

// Adds to the totals of a run of index records, and moves them by that many places.
Status SpostaParagrafi(int primo, int ultimo, const Scarto& scarto, int posti = 0);

} // namespace zelto::zavaro
