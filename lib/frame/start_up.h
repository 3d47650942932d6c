// What every program does before it looks at its request.
#pragma once

#include "lib/frame/dialog_hooks.h"

namespace zelto {

// Ends the program unless the launcher started it; then loads the settings and starts the voice.
void AvviaProgramma(std::string_view nome, const Agganci& propri = {});

// In its place while there are no settings: starts from the initial ones, and saves nothing.
void PrimoAvvio(std::string_view nome, const Agganci& propri = {});

} // namespace zelto
