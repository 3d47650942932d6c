// The data files of a book, which point into one another and so change all together or not at all.
//
// New versions are written under provisional names, that of the names last, and are then renamed. Once the
// names are there the new book is the valid one, even if the renaming is cut short.
#pragma once

#include "lib/libasm/disk.h"

#include <optional>

namespace zelto::tolverna {

enum class FileRubrica { Catene, Categorie, Nomi };

// Where the valid version is.
std::string PercorsoDi(std::string_view cartella, FileRubrica file);

// A missing file is an empty one.
Result<std::string> ContenutoDi(std::string_view cartella, FileRubrica file);

// Finishes a saving that was cut short, or clears away one that never became valid.
[[nodiscard]] bool CompletaSalvataggio(std::string_view cartella);

struct NuoviFile {
    std::optional<std::string> catene;
    std::optional<std::string> categorie;
    std::string nomi;
};

[[nodiscard]] bool SalvaInsieme(std::string_view cartella, const NuoviFile& nuovi);

// The files as they are, with their dates. Only that of the categories may be missing.
[[nodiscard]] bool CopiaInsieme(std::string_view origine, std::string_view cartella);

} // namespace zelto::tolverna
