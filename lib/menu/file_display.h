// Showing a text on the whole screen and reading it aloud: the help of a program, or a lesson of the course.
#pragma once

#include "lib/speech/list_kind.h"
#include "lib/speech/voice.h"

#include <span>
#include <string>

namespace zelto {

// Clears everything above the status line.
void PulisciArea();

// Says the lines once. A key stops them, and is left for the caller.
void MostraRighe(std::span<const std::string> righe, TipoLista tipo = TipoLista::Semplice);

// What ends the display of a file, besides Esc and the end of its text.
enum class Uscita { SoloEsc, OgniTasto };

// The user explores the file with the reading keys. One that is missing or empty shows nothing.
void MostraFile(std::string_view nome, Tono tono = Tono::Invariato, Uscita uscita = Uscita::SoloEsc);

} // namespace zelto
