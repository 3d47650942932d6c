// From the file names of the command line to the play list.
#pragma once

#include "players/suonatore/run.h"

namespace zelto::suonatore {

// The first pass only works out the type of the list, for the names that have no extension.
enum class Passata { Prima, Seconda };

// Adds the files that match an upper-case argument. A failure of the second pass shows its message.
bool AggiungiFileElenco(Esecuzione& esecuzione, const std::string& argomento, Passata passata);

} // namespace zelto::suonatore
