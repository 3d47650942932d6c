// VOC files: a header that is never checked, then blocks of sound, silence and repetition.
#pragma once

#include "players/suonatore/formats/samples.h"

#include <memory>

namespace zelto::suonatore {

struct IntestazioneVoc {
    Formato formato; // of the first block, when that is sound
    bool piuBlocchi = false;
};

// Nothing when the file is too short for the block that it begins with.
std::optional<IntestazioneVoc> LeggiIntestazioneVoc(const LeggiByte& leggi);

// Null when the first sound cannot be decoded; a later block that cannot is passed over.
std::unique_ptr<Campioni> ApriVoc(LeggiByte leggi);

} // namespace zelto::suonatore
