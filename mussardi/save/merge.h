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

// UNIONE<slot>.TMP: the size and a checksum of what a merge put in the text's own file, from just before the
// file is replaced until the list records it. A run that ends in between leaves the edits both in the file
// and in the index, where merging them again would scramble the text; and no date can tell, wherever the
// clock stands.
std::string FileUnione(int slot);

// Whether the slot's file holds what an interrupted merge left in it.
bool UnioneGiaScritta(int slot);

} // namespace zelto::mussardi
