// The chores that the menus leave to programs outside the system. One that is absent is announced.
#pragma once

#include "farmoldi/names/nouns.h"

#include <optional>
#include <string>
#include <string_view>

namespace zelto::farmoldi {

// The file manager comes back to a plain choice of texts. A caller that is saving would take its file for the
// destination, and one that is adding a text would lose those already loaded.
bool GestioneFileAmmessa();

// Transfers to the file manager; returns only when that fails.
void ConsegnaFile(std::string_view percorso);

// Has the disk duplicator examine a folder.
void DuplicaDisco(std::string_view cartella);

struct RicercaNelDisco {
    std::string cartella;
    Genere genere = Genere::Testi;
    bool perParola = false;
    bool multipla = false;
};

// The path that the user chose in the search program; empty when it left several in the selection files.
std::optional<std::string> RicercaFile(const RicercaNelDisco& ricerca);

void ControlloAntivirus(char unita);

} // namespace zelto::farmoldi
