// Which endings a stem takes, and what each makes of it.
#pragma once

#include "corvant/lexicon/classes.h"

#include <string_view>

namespace zelto::corvant {

// The stem is not empty. Sconosciuta for an ending that its paradigm does not have.
Classe ClasseDellaForma(std::string_view radice, Paradigma paradigma, std::string_view desinenza);

} // namespace zelto::corvant
