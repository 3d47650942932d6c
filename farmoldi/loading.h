// Loading what was chosen, and handing it to the program that reads it.
#pragma once

#include "farmoldi/task.h"

#include <string>

namespace zelto::farmoldi {

enum class Origine {
    Esistente,
    Nuovo, // an automatic text, which need not be there yet
};

// The paths in the hand-over argument, separated by ";"; with none, those of the selection files that another
// program has left. Returns only when nothing was loaded, and then the list to resume is as it was.
void CaricaTesti(const Incarico& incarico, Origine origine);

void CaricaScelti(const Incarico& incarico, std::string percorsi);

} // namespace zelto::farmoldi
