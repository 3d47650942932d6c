// The menu of the files, or of the subfolders, of one folder.
#pragma once

#include "farmoldi/browser/listing.h"
#include "farmoldi/browser/sorting.h"

#include <functional>
#include <optional>
#include <string>

namespace zelto::farmoldi {

enum class SceltaTra { UnFile, PiuFile, Cartelle };

struct RichiestaElenco {
    std::string titolo;
    SceltaTra modo = SceltaTra::UnFile;
    std::string nome;                                    // the file to open on
    std::function<bool(std::string_view nome)> elencata; // by the name in columns; without it, all are listed
    bool cartellaFissa = false;                          // the caller has no way to go to another folder
};

// After Esc both are empty.
struct EsitoElenco {
    std::optional<std::string> file;     // a path, or with PiuFile several, each followed by ";"
    std::optional<std::string> cartella; // the folder to go to: the one chosen, the parent or the root
};

// The list may be sorted and read again; the order is kept for the next call.
EsitoElenco MenuFile(Elenco& elenco, const RichiestaElenco& richiesta, Ordinamento& ordinamento);

// The choice among the files that match a pattern.
std::optional<std::string> ListaJolly(std::string_view cartella, std::string_view modello, bool multipla);

} // namespace zelto::farmoldi
