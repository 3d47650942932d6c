// Amending a list of loaded texts that another program has written.
#pragma once

#include "lib/text/loaded_texts.h"

#include <string_view>

namespace zelto::farmoldi {

// Keeps the file's date, by which the text manager tells which texts were changed behind its back.
// A failure is told to the user.
[[nodiscard]] bool CorreggiCaricati(std::string_view percorso, const ListaTesti& lista);

} // namespace zelto::farmoldi
