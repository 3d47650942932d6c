// The print preview, which is loaded as a text of its own beside the one that it was made from.
#pragma once

namespace zelto::mussardi {

// Whether it is the current text.
bool InAnteprima();

// Closes and deletes it, if it is loaded. When it was current, the text that it was made from becomes so.
void ChiudiAnteprima();

// Makes the current preview the contents of that text, or a new text.
void GeneraTestoDallAnteprima();

} // namespace zelto::mussardi
