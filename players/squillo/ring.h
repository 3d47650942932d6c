// The sound that SQUILLO plays: a telephone's bell.
#pragma once

#include "players/squillo/sample_player.h"

#include <vector>

namespace zelto::squillo {

// About 1.2 seconds of pulse widths, from rest to rest, and the end mark.
std::vector<std::uint8_t> GeneraSquillo();

} // namespace zelto::squillo
