// SUONATORE: plays a list of WAV, VOC, MID or CMF files, or an audio CD.
#pragma once

#include "players/suonatore/drivers/drivers.h"

#include <vector>

namespace zelto::suonatore {

DriverInstallati DriverIncorporati();

// Gives the exit code.
int PrincipaleRiproduttore(const std::vector<std::string>& argomenti, const DriverInstallati& driver);

} // namespace zelto::suonatore
