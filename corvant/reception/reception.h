// Receiving a file over the serial line: it begins with the first byte and ends after five seconds of
// silence.
#pragma once

#include <string>

namespace zelto::corvant {

// Where the new bytes go, with regard to what the file holds already.
enum class ModoRicezione { InCoda = 1, InTesta, Sostituisci };

struct Ricezione {
    std::string nome;
    ModoRicezione modo = ModoRicezione::Sostituisci;
    bool daImportare = false; // the name is a temporary one, which would tell the user nothing
};

// A reception that is given up or fails leaves the file as it was.
bool RiceviFile(const Ricezione& ricezione);

} // namespace zelto::corvant
