// Deleting files and whole trees. Whatever could not be deleted is told to the user.
#pragma once

#include "lib/libasm/disk.h"

#include <string_view>

namespace zelto::farmoldi {

// Asks before deleting a protected file. True when the file is gone, or was never there.
[[nodiscard]] bool cancellafile(std::string_view percorso);

// cancellafile, before a new file takes the name. Where that would lose a long name, or hand the name to a
// file that has it in another case, the file is emptied instead.
[[nodiscard]] bool LiberaNome(std::string_view percorso);

// The error is Critical when the user gives up on the disk.
Status ImpostaAttributi(std::string_view percorso, platform::Attributes attributi);

// Everything inside a folder that a search shows; Esc stops it. True when nothing was left.
[[nodiscard]] bool CancellaAlbero(std::string_view cartella);

// Leaves it first, if it is the current folder of its drive.
Status EliminaCartellaVuota(std::string_view cartella);

// With its files, but not its subfolders.
Status RimuoviCartella(std::string_view cartella);

} // namespace zelto::farmoldi
