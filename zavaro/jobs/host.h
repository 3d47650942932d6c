// ZAVARO: does one job on the current loaded text, and returns to whoever asked for it.
#pragma once

#include <string>
#include <string_view>

namespace zelto::zavaro {

[[noreturn]] void PrincipaleZavaro();

std::string PronunciaParola(std::string_view parola);

} // namespace zelto::zavaro
