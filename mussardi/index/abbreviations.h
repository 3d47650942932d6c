// ABBREVIA.DAT: the words after which a full stop does not end a sentence.
#pragma once

#include <string>
#include <string_view>

namespace zelto::mussardi {

inline constexpr int lunghezzaAbbreviazione = 5;

// The file's sorted records; none when it is missing.
std::string LeggiAbbreviazioni();

// The word is in lower case, padded with blanks to lunghezzaAbbreviazione.
bool CercaAbbreviazione(std::string_view parola, std::string_view abbreviazioni);

} // namespace zelto::mussardi
