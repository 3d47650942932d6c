// Where the movement keys take a reading, and which unit they ask for. Nothing is spoken here.
#pragma once

#include "lib/speech/text_reader.h"

namespace zelto {

// Acts on the reader's key, unless it is no movement in this kind of text. The new position may lie outside.
bool MuoviLettore(Lettore& lettore);

} // namespace zelto
