// Anything that a file is turned into in order to be heard.
#pragma once

#include "platform/frame.h"

#include <span>

namespace zelto::suonatore {

class Sorgente {
public:
    virtual ~Sorgente() = default;

    // Fills the frames and tells how many: fewer than all only at the end.
    virtual std::size_t Genera(std::span<platform::Frame> uscita) = 0;
};

} // namespace zelto::suonatore
