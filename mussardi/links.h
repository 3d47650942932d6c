// Following the links of HTML pages on disk, and going back along them. The page that a link leads to takes
// the slot of the one that it is in; the way back is a stack in TEMP\COLLEGA.DAT.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zelto::mussardi {

// The existing file that a link of that page names, if it is one that a page may name.
std::optional<std::string> RisolviCollegamento(std::string_view pagina, std::string_view collegamento);

// "file", "#anchor" or "file#anchor".
void SeguiCollegamento(std::string collegamento);

// Whether the current text was reached through a link.
bool CollegamentiInSospeso();

// One step back, or all of them while the user is leaving everything. False when the text stays.
bool TornaDalCollegamento();

} // namespace zelto::mussardi
