// Starting the speech device that the settings name, and falling back when it does not answer.
#pragma once

#include "platform/serial.h"

namespace zelto {

// Also sets the usable rows and large print.
void InizializzaSintesi();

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
