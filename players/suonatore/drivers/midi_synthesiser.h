// A General MIDI synthesiser: FluidSynth with an installed sound font.
#pragma once

#include "players/suonatore/drivers/drivers.h"
#include "players/suonatore/drivers/sequencer.h"

#include <variant>

namespace zelto::suonatore {

inline constexpr int canalePercussioni = 9;

class SintetizzatoreMidi : public Sintetizzatore {
public:
    // As it was when opened.
    virtual void Azzera() = 0;

    virtual void SpegniTutteLeNote() = 0;
};

std::variant<std::unique_ptr<SintetizzatoreMidi>, ErroreMidi> ApriSintetizzatoreMidi();

} // namespace zelto::suonatore
