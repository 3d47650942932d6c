// Showing a conditional menu file for another program, level after level.
#pragma once

#include <string>
#include <string_view>

namespace zelto::vuvoved {

// Takes the request from MENUMULT.TMP and leaves the key there. Gives the chosen line, or the marks of a
// list.
std::string MenuCondizionale(std::string_view nomeMenu);

} // namespace zelto::vuvoved
