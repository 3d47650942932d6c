// The places that the links of an HTML text can point to, in TEMP\HREF<slot>.TMP.
#pragma once

#include <string>
#include <string_view>

namespace zelto::mussardi {

std::string FileAncore(int slot);

// An anchor as it stands in the file.
std::string CodificaAncora(std::string_view nome, int posizione);

// Moves the current text's reading position to the anchor; to 0 when there is none of that name.
void VaiAllAncora(std::string_view nome);

} // namespace zelto::mussardi
