// The ways out of the course: to the main menu, or out of the system.
#pragma once

namespace zelto::redazi {

// Saves nothing.
[[noreturn]] void PassaAlMenuPrincipale();

// Saves the progress and the settings; from now on the system starts at the main menu.
[[noreturn]] void VaiAlMenuPrincipale();

[[noreturn]] void FineAlDos();

// Returns only when the user decides to stay.
void DialogoUscita();

} // namespace zelto::redazi
