// The list as a menu.
#pragma once

#include "farmoldi/lists/list.h"
#include "lib/menu/menu.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace zelto::farmoldi {

struct VistaLista {
    bool alfabetica = false;
    bool soloScanner = false;
};

struct VociLista {
    Menu menu;
    std::vector<int> record; // of each item
};

// The marks and the current item of the view before pass to the same entries in this one.
VociLista CostruisciVociLista(const Lista& lista, VistaLista vista = {}, const VociLista& prima = {});

// Those of the items that a menu was confirmed with, separated by ";".
std::optional<std::string> PercorsiScelti(std::span<const std::string> percorsi, const EsitoMenu& esito);

// An empty list is explained to the user.
std::optional<std::string> MenuLista(const Lista& lista);

} // namespace zelto::farmoldi
