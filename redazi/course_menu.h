// The menu from which a part of the course is chosen.
#pragma once

namespace zelto::redazi {

enum class Momento { Avvio, InCorso };

// Gives the step to run; after Esc, the one given. May leave for the main menu.
int SceltaEsercitazione(int predefinito, Momento momento);

} // namespace zelto::redazi
