// The uses that concern the current text's file: its type, managing it, sending it on.
#pragma once

namespace zelto::mussardi {

// Whether a readable type, or that of an archive, was chosen.
bool ScegliTipoFile();

// On to the file manager, once pending edits are saved or knowingly left out.
void GestisciFile();

// To ZUZEZARO, as plain text.
void InviaTesto();

} // namespace zelto::mussardi
