// Giving titles: to a new entry of the list, to one that is there already, and to a group.
// Each routine closes the list when it has changed it.
#pragma once

#include "farmoldi/lists/list.h"
#include "farmoldi/task.h"
#include "lib/menu/marks.h"

#include <optional>
#include <string>
#include <string_view>

namespace zelto::farmoldi {

// Gives the record that the text is now under: its own, or that of the group that it was added to.
std::optional<int> AssegnaTitolo(Lista& lista, std::string_view percorso);

// AssegnaTitolo, for a file that must not be listed yet.
[[nodiscard]] bool NuovaVoce(Lista& lista, std::string_view percorso);

[[nodiscard]] bool ImmettiTitolo(Lista& lista, int numero);

// What the list knows of a file; of one that is not listed, what the file itself tells.
TestoCaricato TestoDaLista(const Lista& lista, std::string_view percorso);

// Lists the text being read, or offers to change its title, and tells the list of loaded texts.
void InserisciInLista(const Incarico& incarico, std::string_view percorso);

// Makes a group of the loaded texts that are marked.
void TitoloGruppo(const Incarico& incarico, const MarcheMenu& marche);

} // namespace zelto::farmoldi
