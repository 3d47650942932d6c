// The serial line on which files arrive, and what the user is told when it fails.
#pragma once

#include "platform/clock.h"
#include "platform/serial.h"

namespace zelto::corvant {

class Linea {
public:
    // Insists for as long as the user wants.
    bool Apri();

    // What has arrived, perhaps no byte at all. Nothing when the line has failed for good.
    std::optional<std::string> Leggi();

    // Until a byte, a key or the deadline.
    void Attendi(std::optional<platform::Instant> scadenza) const;

private:
    // Whether the operation is to be tried again.
    bool ErroreSeriale(platform::PortError errore);

    std::optional<platform::SerialPort> porta_;
    bool riprovaInSilenzio_ = false; // each time that the user asks for another try, there are two
    int guasti_ = 0;                 // in a row
};

} // namespace zelto::corvant
