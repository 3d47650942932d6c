// The files that hold a loaded text's edits until they are saved, and the backups that let them be discarded.
// A conversion changes the text's type, so the old type is kept in a small file beside the backup.
#pragma once

#include "lib/files/file_type.h"
#include "platform/result.h"

#include <string>

namespace zelto {

std::string FileModifiche();              // TESTZELT.TMP: the changed paragraphs of all the texts
std::string FileIndicePrivato(int slot);  // INDIC<slot>.TMP: the index entries being worked on
std::string FileCopiaTesto(int slot);     // EDITZELT.nnn: the text before its edits
std::string FileCopiaIndice(int slot);    // INDIZELT.nnn: its index entries before them
std::string FileTipoPrecedente(int slot); // TIPOZELT.nnn: the type of EDITZELT.nnn

// What one program makes of the loaded texts, and another takes over or clears away.
std::string FileAnteprima();      // ANTEPRIM.TMP: the print preview
std::string FileAusilio();        // AUSILIO.TMP: a text rewritten or converted
std::string FileParoleIgnorate(); // IGNORA.TMP: the words that the spelling check passes over

// A type that is already on record stays: it is the one that the backup has.
platform::Status SalvaTipoPrecedente(int slot, TipoTesto tipo);

// Nothing when the backup is of the text's present type.
std::optional<TipoTesto> LeggiTipoPrecedente(int slot);

void CancellaTipoPrecedente(int slot);

// The backup of the text together with its type.
void CancellaCopiaTesto(int slot);

} // namespace zelto
