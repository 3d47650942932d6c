// Limiting a list of files to some of the extensions found in it.
#pragma once

#include "farmoldi/browser/listing.h"

#include <optional>
#include <set>
#include <string>

namespace zelto::farmoldi {

struct EstensioniScelte {
    std::set<std::string> estensioni;

    // Of an entry's name in columns.
    bool Comprende(std::string_view nome) const;

    // "estensioni: DOC;TXT"
    std::string Frase() const;
};

std::optional<EstensioniScelte> MenuEstensioni(const Elenco& elenco);

} // namespace zelto::farmoldi
