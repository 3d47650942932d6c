// The services for other programs, which recognise the street inside an address. When the user gives up,
// the address comes back as it was.
#pragma once

#include <string>
#include <string_view>

namespace zelto::rezadiva {

// Adds the postal code and the city.
std::string CompletaIndirizzo(std::string_view indirizzo);

// Puts the type and name of the street that the user chooses in place of the character at a position.
std::string InserisciStrada(std::string_view indirizzo, int posizione);

} // namespace zelto::rezadiva
