// MUSSARDI holds the loaded texts between the other programs. One run serves one hand-over code, and most
// codes lead on to the use menu.
#pragma once

namespace zelto::mussardi {

[[noreturn]] void PrincipaleMussardi();

} // namespace zelto::mussardi
