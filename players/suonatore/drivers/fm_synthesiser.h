// The music of a CMF file on an emulated OPL2 chip: nine voices, or six and five drums.
#pragma once

#include "players/suonatore/drivers/sequencer.h"

#include <memory>

namespace zelto::suonatore {

// The instruments are those of a CMF file; the programs beyond them have instruments of our own.
std::unique_ptr<Sintetizzatore> CreaSintetizzatoreFm(std::string_view strumenti);

} // namespace zelto::suonatore
