// The wording that the programs share when they tell the user about a file or its disk.
#pragma once

#include "platform/result.h"

#include <string>
#include <string_view>

namespace zelto {

// "file: NAME", marked for speech.
std::string FileCitato(std::string_view percorso);

// Why nothing can be created on a drive; empty for an error that tells nothing of the drive.
std::string MotivoDelDisco(platform::DosError errore, char unita);

// That the folder of a file does not exist.
std::string MotivoCartellaAssente(std::string_view percorso);

// That a file could not be deleted.
std::string MotivoNonCancellato(std::string_view percorso);

// That a read-only file cannot be changed.
std::string MotivoFileProtetto(std::string_view percorso);

} // namespace zelto
