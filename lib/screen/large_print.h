// Large print: the text of a box or an item again, in giant letters under the working area.
#pragma once

#include "lib/libasm/video.h"

namespace zelto {

// Both do nothing unless the settings ask for large print.
void ImpostaCaratteriGrandi();
void ScriviIngrandito(std::string_view testo);

// The place counts glyphs, not cells.
void GlifoIngrandito(char carattere, Punto posto, Colore colore);

} // namespace zelto
