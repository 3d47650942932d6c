// Telling what kind of document a file is, by its name, its first bytes and its statistics.
#pragma once

#include <optional>
#include <string_view>

namespace zelto {

enum class TipoTesto {
    Sconosciuto,
    Ascii,
    Wordstar,
    Wordstar6,
    Wordstar2000,
    WordDos,
    Write,
    WordWindows2,
    WordWindows6,
    Html,
    NonLeggibile = 100,
    Database,
};

TipoTesto RiconosciTipoFile(std::string_view nome);

// The type that a list keeps as this number, if it is one of them.
std::optional<TipoTesto> TipoDelNumero(int numero);

} // namespace zelto
