// The one routine through which the user names a file, several files or a folder.
#pragma once

#include "farmoldi/names/nouns.h"

#include <optional>
#include <string>

namespace zelto::farmoldi {

enum class ModoScelta {
    Menu,           // asks whether step by step or by typing
    MenuConSeriale, // also offers to receive the file from the serial port
    Guidata,
    Diretta,
    Elenco,      // straight to the files of the starting folder
    DallaRadice, // step by step, with no menu of disks
};

struct RichiestaScelta {
    std::string partenza; // a folder, and perhaps a name
    Genere genere = Genere::Testi;
    ModoScelta modo = ModoScelta::Menu;
    bool multipla = false;
    std::string daConservare; // a file that the caller still needs: no offer is made to delete or rename it
};

// The path of a file, several separated by ";", or a folder that ends in a backslash.
// Empty when a search has left several files in the selection files.
std::optional<std::string> SceltaFile(const RichiestaScelta& richiesta);

} // namespace zelto::farmoldi
