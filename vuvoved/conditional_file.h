// Menu files whose lines depend on numbered conditions. Two blanks of indentation make a level of sub-items.
//
//     &0103Shown when condition 1 is 3
//     %0103Shown when it is not
//     |IF 2 >= 1   ...   |ELSEIF 2 = -1   ...   |ELSE   ...   |END IF
#pragma once

#include "lib/menu/item.h"

namespace zelto::vuvoved {

// Conditions count from 1; any other number names a 0.
bool ValutaCondizione(std::string_view espressione, std::span<const int> condizioni);

struct Livello {
    std::vector<std::string> voci;    // as the file writes them
    std::vector<std::size_t> seguiti; // for each item, the line after it, where its sub-items begin
    bool conSottovoci = false;
};

// The items of one depth that are found from each of the given lines on.
Livello EstraiLivello(std::span<const std::string> righe, std::span<const int> condizioni, int profondita,
                      std::span<const std::size_t> inizi);

} // namespace zelto::vuvoved
