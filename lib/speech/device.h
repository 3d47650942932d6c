// Starting the speech device that the settings name, and falling back when it does not answer.
#pragma once

#include "platform/serial.h"

namespace zelto {

// Also sets the usable rows and large print.
void InizializzaSintesi();

void ApriPortaSintesi(bool sondaModem);
void ChiudiPortaSintesi();
void ProvaSintesi();

// Whether a modem answers on the port within four seconds.
bool ProvaModem(platform::SerialPort& porta);

// Three bytes that describe the device to outside tools.
using DatiSintesi = std::string;
DatiSintesi StatoSintesi();

} // namespace zelto
