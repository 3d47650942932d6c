// The "<* ... *>" language, which the command driver and the Cantaluce both understand.
#pragma once

#include "lib/speech/voice.h"

#include <string>

namespace zelto {

// For the speed and the volume of the settings. The language has no Enfasi: its command is empty.
std::string ComandoTono(Tono tono);
std::string ComandoVolume();

} // namespace zelto
