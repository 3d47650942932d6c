// Finding a street from a few words in any order, such as "p.zza di spagna" or "colombo cristoforo".
#pragma once

#include <string_view>

namespace zelto::rezadiva {

// The position of the street whose name shares most leading letters with the words; 0 when none does.
int RicercaLibera(std::string_view testo);

} // namespace zelto::rezadiva
