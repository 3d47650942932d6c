/*
 * Replaces only two slots; the designated initialisers leave every other hook at its in-class
 * default.
 */
#include "lib/frame/dialog_hooks.h"

namespace zelto {

Agganci AgganciSenzaFile()
{
    return {.nucleo = {.NomeFileParlato = [](std::string_view percorso) { return std::string(percorso); }},
            .dialoghi = {.DettaglioFile = [](std::string_view) { return std::string(); }}};
}

} // namespace zelto
