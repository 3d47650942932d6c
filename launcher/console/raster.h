// The text screen as dots, in the colours and the font of a VGA card.
#pragma once

#include "launcher/console/display.h"

namespace zelto::launcher {

struct Raster {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> dots; // 00RRGGBBh, row after row
};

// Blinking characters are left out while `blinkedOff`.
Raster Rasterise(const Frame& frame, bool blinkedOff);

} // namespace zelto::launcher
