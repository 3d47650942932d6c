// TOLVERNA, which fills the address book from a text file or from another book, and exports it.
// The hand-over argument is the book's folder.
#pragma once

#include <string>
#include <string_view>

namespace zelto::tolverna {

[[noreturn]] void PrincipaleTolverna();

// Starts the program under the name of the address book, with its own hooks.
void AvviaTolverna();

// Runs the diary on a service of its own, and gives its answer.
std::string PassaAdAgenda(int servizio, std::string_view argomento);

} // namespace zelto::tolverna
