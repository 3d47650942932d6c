// The box in the lower right corner that lists a dialog's own keys, for the eye and for the mouse.
#pragma once

#include "lib/speech/names.h"

#include <span>

namespace zelto {

void RiquadroTasti(std::span<const std::string> voci);

// The key on the line under the last click.
Tasto TastoDaMouse(std::span<const std::string> voci, CodiceTasto predefinito = CodiceTasto::Esc);

// "Maiùscolo F 5: Text", from an entry and its key field, which may be empty.
std::string DescrizioneTasto(std::string_view voce, std::string_view tasto, NomeLettere lettere);

} // namespace zelto
