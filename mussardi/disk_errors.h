// Opening a text's file, and telling the user why it cannot be opened or read.
#pragma once

#include "lib/libasm/disk.h"

namespace zelto::mussardi {

// For reading and writing; a missing file is created. Every failure is told to the user.
Result<File> ApriConRiprova(std::string_view percorso);

// Whether the current text can be opened, if only for reading.
bool ProvaApertura();

// Whether the user asks to try again.
bool MessaggioErroreDos(std::string_view percorso, DosError errore);

// " disco nell'unità: A", to follow an article.
std::string DiscoDi(std::string_view percorso);

// Asks for the disk that holds a file, up to the words about Esc.
std::string RichiestaDisco(std::string_view percorso);

void AvvisoErroreGenerico();

// The error signal, then the text in a box, in the tone that the voice already has.
void ErroreNelTonoCorrente(std::string_view testo);

} // namespace zelto::mussardi
