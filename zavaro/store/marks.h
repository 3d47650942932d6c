// The reading position, the block marks and the bookmarks: between positions of the text and of a paragraph.
#pragma once

#include "zavaro/store/paragraph.h"

namespace zelto::zavaro {

// Positions in the current text, in the order of a position table; 0 where there is none.
using SegniDelTesto = std::array<int, posto::primaVoce>;

SegniDelTesto LeggiSegni();

// Fills the position table of a paragraph that is still in its stored form, index entries included.
Status AggiornaSegnalibri(Paragrafo& paragrafo);

// The other way: sets the marks of the text, but for those given as 0.
void AggiornaBlocco(const SegniDelTesto& segni);

// After an edit: moves a text's bookmarks from a position on, as SpostaPosizione does.
void SpostaSegnalibri(int slot, int da, int spostamento, int limite);

} // namespace zelto::zavaro
