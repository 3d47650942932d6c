// Dialogs run for another program, whose request and answer travel in files of the temporary folder.
// A request that is missing, short or out of range is answered as Esc.
#pragma once

#include <string>
#include <string_view>

namespace zelto::corvant {

// CAMPO.TMP, both ways.
void ServiCampo();

// A command such as "^T" on the text of BUFFER.TMP. Gives the new word; the rest goes into AZFORMA.TMP.
std::string ServiComandoParola(std::string_view comando);

// DOMANDA.TMP, both ways. Gives "S", "T", "N" or nothing.
std::string ServiDomanda(std::string_view testo);

} // namespace zelto::corvant
