// The editor's ways of moving through a text by its index entries and bookmarks. Each tells whether the
// reading position has moved, so that the paragraph is to be loaded again.
#pragma once

#include "lib/text/units.h"
#include "zavaro/store/paragraph.h"

namespace zelto::zavaro {

bool VoceVicina(Direzione direzione);

// The paragraph in memory is stored first when the bookmark is in another text.
bool VaiSegnalibro(Paragrafo& corrente);

// Has the editor show the text's index entries.
bool DefinisciIndice();

} // namespace zelto::zavaro
