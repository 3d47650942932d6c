// Choosing and checking the folder that holds the data of an archive.
#pragma once

#include "lib/menu/item.h"

#include <optional>

namespace zelto::tolverna {

// The folder of a data file that holds entries. Any other path is refused aloud.
std::optional<std::string> VerificaCartellaDati(std::string_view percorso);

// Has FARMOLDI ask for any folder, which is given in upper case and with its backslash.
std::optional<std::string> ChiediCartella();

// Says so when the folder is not there.
bool PercorsoInesistente(std::string_view cartella);

enum class UsoCartella { Consultazione, Creazione };

std::optional<std::string> SceltaCartellaDati(UsoCartella uso);

// The two local functions that lead to SceltaCartellaDati.
std::vector<VoceMenu> MenuCartellaDati();

} // namespace zelto::tolverna
