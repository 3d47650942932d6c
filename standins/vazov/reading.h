// Reading the current text with the reading keys, on across its paragraphs.
#pragma once

namespace zelto::vazov {

// From the text's reading position, until Esc or the end. Leaves that position where the reading stopped:
// exactly in a plain text, at the start of the paragraph in any other, and 0 after the end.
void LeggiTestoCorrente();

} // namespace zelto::vazov
