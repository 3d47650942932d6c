// The first thing that a user hears: the welcome with the setting of the voice, or the offer to resume.
#pragma once

#include "redazi/step.h"

namespace zelto::redazi {

// Returns only to go on with the course, or with Esc from the offer to resume.
EsitoPasso Accoglienza();

// Writes and says each line. A key is reproached and the line said again; Esc ends the program.
void ParlaSenzaTasti(std::string_view righe);

// Carries out the key if it is one of the four that set the speed and the volume; whether it was.
bool RegolaVoce(const Tasto& tasto);

} // namespace zelto::redazi
