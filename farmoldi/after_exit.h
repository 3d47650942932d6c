// DOPOZELT.BAT, the batch file that would run a command after the program has ended, and then start it again.
#pragma once

#include <string>
#include <string_view>

namespace zelto::farmoldi {

// The screen reader that speaks for the command meanwhile.
enum class Ausilio { Nessuno, Parla, Run };

std::string LottoDopoZelt(std::string_view comando, Ausilio ausilio);

// Writes it and ends the program. Returns only when it could not be written.
void ScriviDopoZelt(std::string_view comando, Ausilio ausilio);

} // namespace zelto::farmoldi
