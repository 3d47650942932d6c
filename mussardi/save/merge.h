// Making a whole file of a text whose paragraphs lie partly in its own file and partly in TESTZELT.TMP.
#pragma once

#include "lib/files/file_helpers.h"
#include "lib/text/loaded_texts.h"

namespace zelto::mussardi {

// Whether some paragraphs are edited in the index only.
bool ModificheDaUnire(const TestoCaricato& testo);

// Writes the text as it now stands in place of the destination, which may be its own file, or after what that
// holds. The destination changes at one stroke or not at all; only then, and only for its own
// file, is the index brought into line.
[[nodiscard]] bool ScriviTestoUnito(int slot, std::string_view destinazione, Destinazione modo);

} // namespace zelto::mussardi
