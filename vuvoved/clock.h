// Setting the clock and the alarm.
#pragma once

#include "lib/frame/timing.h"

#include <optional>

namespace zelto::vuvoved {

struct OraImmessa {
    Orario orario;
    std::optional<Orario> partenza; // when it was given as a number of minutes from then
};

// Asks for the hour and the minute, starting from those given, and has the result confirmed.
std::optional<OraImmessa> ImmettiOra(std::optional<Orario> proposta);

void ImpostaOrologio();
void ImpostaOraAvviso();

} // namespace zelto::vuvoved
