// The conjugations, with their attached pronouns and the nouns and adjectives that verbs give.
#pragma once

#include "corvant/lexicon/classes.h"

#include <string_view>

namespace zelto::corvant {

// For the paradigms from Are to IreDifettivo.
Classe FormaVerbale(std::string_view radice, Paradigma paradigma, std::string_view desinenza);

} // namespace zelto::corvant
