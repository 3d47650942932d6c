#include "players/suonatore/drivers/stream.h"

#include "players/suonatore/drivers/drivers.h"

#include <vector>

namespace zelto::suonatore {

bool Alimenta(Sorgente& sorgente)
{
    // More would ride out a busier host, but a change of tempo or key is heard only after it.
    constexpr platform::Seconds scorta = 4 * intervalloDiControllo;

    const platform::Seconds inCoda = platform::SoundQueued();
    std::vector<platform::Frame> suono(platform::FramesIn(scorta - inCoda));
    suono.resize(sorgente.Genera(suono));
    platform::QueueSound(suono);
    return !suono.empty() || inCoda > platform::Seconds::zero();
}

} // namespace zelto::suonatore
