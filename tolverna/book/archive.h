// The kinds of archive that have categories: what their files are called, and how they are spoken of.
// The running program and its code tell which kind is meant.
#pragma once

#include <string>
#include <string_view>

namespace zelto::tolverna {

inline constexpr std::string_view programmaRubrica = "RUBRICA";

enum class FileArchivio { Dati, Categorie };

// Without the extension.
std::string BaseFileCategorie(FileArchivio file);

// The article is given in the masculine: "del" makes "della rubrìca".
std::string DenominazioneArchivio(std::string_view articolo = {});

} // namespace zelto::tolverna
