// Dialling a telephone number through a Hayes modem.
#pragma once

#include "platform/clock.h"
#include "platform/serial.h"

#include <string>
#include <string_view>

namespace zelto::tolverna {

enum class EsitoChiamata {
    Conclusa, // connected, or ended by the user
    PortaNonAperta,
    Errore,
    SenzaLinea,
    Occupato,
    SenzaPortante
};

// Dials, waits for an answer or a key, and hangs up. A blank initialisation stands for the usual one.
EsitoChiamata ComponiNumero(std::string_view numero, std::string_view iniziaModem);

// Sends a command, and gives the answer without its echo.
std::string InviaModem(platform::SerialPort& modem, std::string_view comando);

// The printable bytes that the modem sends within four seconds, up to a pause of that length.
// Nothing when the line has failed.
std::optional<std::string> RispostaModem(platform::SerialPort& modem, platform::Seconds pausa);

// What the key "Chiamàta con mòdem" does. This program makes no calls.
inline void ChiamataModem(std::string_view /*telefono*/) {}

} // namespace zelto::tolverna
