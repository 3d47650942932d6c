// The character table, from which a field takes a character that is not on the keyboard.
#pragma once

#include "lib/menu/item.h"

#include <string>
#include <string_view>
#include <vector>

namespace zelto::vuvoved {

// Sorts the items, and gives the new place, from 1, of the selected one.
int OrdinaConSelezione(std::vector<VoceMenu>& voci, int selezionata);

// Opens on the given character, if there is one. Gives the code in three digits, or nothing after Esc.
std::string TabellaCaratteri(std::string_view attuale);

} // namespace zelto::vuvoved
