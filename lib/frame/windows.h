// Whether the system runs inside Windows, which changes how a print job and the course end.
#pragma once

namespace zelto {

enum class Windows { Assente, Standard, Avanzato };

// On this platform it never does.
inline Windows RilevaWindows()
{
    return Windows::Assente;
}

} // namespace zelto
