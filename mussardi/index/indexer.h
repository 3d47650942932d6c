// Building the paragraph index of a loaded text, which it needs before it can be read, printed or edited.
#pragma once

#include "lib/text/loaded_texts.h"

namespace zelto::mussardi {

// Whether texts of the type have paragraphs at all.
bool Indicizzabile(TipoTesto tipo);

// Opens the current text, writes its index and its anchors, and brings its slot up to date: counts, width,
// type and, for an HTML page, title. The index then describes the file alone, so edits that were not merged
// into it are gone. A failure is told to the user.
[[nodiscard]] bool IndicizzaTesto();

} // namespace zelto::mussardi
