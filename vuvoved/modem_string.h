// The modem's initialisation string, built from spoken choices.
#pragma once

#include <string>
#include <string_view>

namespace zelto::vuvoved {

// Whole commands, such as "M1" and "S7=30"; empty when not set.
struct PartiModem {
    std::string altoparlante;
    std::string volume;
    std::string linea;
    std::string attesa;
    std::string pausa;

    // From a string in capitals and without blanks. Other commands are dropped.
    static PartiModem DaStringa(std::string_view stringa);
    std::string Stringa() const;
};

// First sets up the modem's port.
std::string StringaModem(std::string_view attuale);

} // namespace zelto::vuvoved
