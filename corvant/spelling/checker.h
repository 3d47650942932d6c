// The spelling checker: it goes through a text word by word, and asks the user about each that it does not
// know.
#pragma once

#include "corvant/spelling/word_dialog.h"

namespace zelto::corvant {

// The text with the corrections made so far, also when the user stops the check.
std::string CorreggiTesto(std::string_view testo, Ambito ambito);

} // namespace zelto::corvant
