// The box in the lower right corner that lists a dialog's own keys, for the eye and for the mouse.
#pragma once

#include "lib/speech/names.h"

#include <optional>
#include <span>

namespace zelto {

void RiquadroTasti(std::span<const std::string> voci);

// The key on the line under the last click.
Tasto TastoDaMouse(std::span<const std::string> voci, CodiceTasto predefinito = CodiceTasto::Esc);

// "Maiùscolo F 5: Text", from an entry and the key of its key field, if it has one.
std::string DescrizioneTasto(std::string_view voce, const std::optional<Tasto>& tasto, NomeLettere lettere);

} // namespace zelto
