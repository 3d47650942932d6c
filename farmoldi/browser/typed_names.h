// The ways of choosing in which the user types the name.
#pragma once

#include "farmoldi/browser/folder_menu.h"

#include <optional>
#include <string>

namespace zelto::farmoldi {

struct PercorsoScritto {
    std::optional<std::string> percorso;
    bool campoLasciato = false; // Esc in the field, rather than in the list of a pattern
};

// A whole path, starting from the one given.
PercorsoScritto SceltaDiretta(std::string_view partenza, Genere genere, bool multipla);

// A name or a pattern in the folder that the user is in.
std::optional<std::string> IndicaNome(Navigazione& navigazione, std::string_view proposto);

// The name of a file to create there; one that exists is asked about.
std::optional<std::string> NomeDaCreare(const Navigazione& navigazione);

} // namespace zelto::farmoldi
