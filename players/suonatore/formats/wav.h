// WAV files. Their signatures are never checked: a file whose format makes sense plays.
#pragma once

#include "players/suonatore/formats/samples.h"

#include <memory>

namespace zelto::suonatore {

// Nothing when the file is too short to hold a format.
std::optional<Formato> LeggiIntestazioneWav(const LeggiByte& leggi);

// Null when the format cannot be decoded.
std::unique_ptr<Campioni> ApriWav(LeggiByte leggi);

} // namespace zelto::suonatore
