// The uses that change a text: starting a new one, editing, and the jobs of the formatting menu.
#pragma once

#include "lib/files/file_type.h"
#include "mussardi/hand_overs.h"

#include <string>

namespace zelto::mussardi {

// On to the reader, with the use on record as the current text's last.
void ImpiegaNelLettore(Impiego impiego);

// Whether the current text has neither contents nor a width yet.
bool TestoNuovo();

// Asks what kind of text it is to be, and goes on to edit it. False after Esc.
bool IniziaTestoNuovo();

// The types that the user is offered to convert before changing the text.
bool DaConvertire(TipoTesto tipo);

// One of the editing actions, the reader's own included, or Formattazione.
void ModificaTesto(Impiego impiego);

// Stable, ignoring case and accents.
std::string OrdinaRighe(std::string_view testo);

} // namespace zelto::mussardi
