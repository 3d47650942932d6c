// The label of a disk, and the reports on a disk that the menus offer.
#pragma once

#include "lib/input/key_code.h"

#include <string>
#include <string_view>

namespace zelto::farmoldi {

// "Nessuna etichetta" when it has none; empty when the user gives up on a drive that is not ready.
std::string EtichettaDisco(char unita);

// A failure is told to the user.
[[nodiscard]] bool ImpostaEtichetta(char unita, std::string_view etichetta);

// Lets the user edit the label. False when the disk could not be read or written.
[[nodiscard]] bool ModificaEtichetta(char unita);

// F4 the space used, F5 the space left, F6 the label, F7 the current folder; other keys do nothing.
void ParlaSpazioDisco(char unita, const Tasto& tasto);

} // namespace zelto::farmoldi
