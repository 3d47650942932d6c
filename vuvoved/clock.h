// Setting the clock and the alarm.
#pragma once

#include "lib/frame/timing.h"

#include <optional>

namespace zelto::vuvoved {

// Asks for the hour and the minute, starting from those given, and has the result confirmed.
std::optional<Orario> ImmettiOra(std::optional<Orario> proposta);

void ImpostaOrologio();
void ImpostaOraAvviso();

} // namespace zelto::vuvoved
