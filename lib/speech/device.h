// Starting the speech device that the settings name, and falling back when it does not answer.
#pragma once

#include "platform/serial.h"

namespace zelto {

// Also sets the usable rows and large print. A serial device that cannot be reached leaves the resident voice
// in its place, or silence where there is none either.
void InizializzaSintesi();

// For a serial device that stops taking what it is sent: the same, until it is started again.
void SintesiPerduta();

// With sondaModem, a port on which a modem answers is passed over.
void ApriPortaSintesi(bool sondaModem);
void ChiudiPortaSintesi();
void ProvaSintesi();

// One command, framed as the device wants it. Lost on a device that takes none.
void InviaSintesi(std::string_view comando);

// Whether a modem answers on the port within four seconds.
bool ProvaModem(platform::SerialPort& porta);

// Three bytes that describe the device to outside tools.
using DatiSintesi = std::string;
DatiSintesi StatoSintesi();

} // namespace zelto
