// The box in the lower right corner that lists a dialog's own keys, for the eye and for the mouse.
#pragma once

#include "lib/menu/local_functions.h"
#include "lib/speech/names.h"

#include <span>

namespace zelto {

void RiquadroTasti(std::span<const FunzioneLocale> voci);

// The key on the line under the last click.
Tasto TastoDaMouse(std::span<const FunzioneLocale> voci, CodiceTasto predefinito = CodiceTasto::Esc);

// "Maiùscolo F 5: Text": the name of the key that reaches the function, and its text.
std::string DescrizioneTasto(const FunzioneLocale& voce, NomeLettere lettere);

} // namespace zelto
