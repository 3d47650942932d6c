// The last twenty values of a named field, and the clipboard, which is one more such file.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zelto {

inline constexpr std::string_view storicoAppunti = "APPUNTI";

// DATI\<nome>.DAT
std::string FileStorico(std::string_view nome);

// Oldest first.
std::vector<std::string> IndiceStorico(std::string_view percorso);

// The newest entry is not repeated. Tells the user when it fails.
void AggiungiStorico(std::string_view percorso, std::string_view testo);

void CopiaAppunti(std::string_view testo);

} // namespace zelto
