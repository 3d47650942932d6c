// Where a player gets its driver: a driver file's name stands for one of the drivers built into the program.
#pragma once

#include "players/suonatore/drivers/drivers.h"
#include "players/suonatore/run.h"

#include <string_view>

namespace zelto::suonatore {

inline constexpr std::string_view driverVoc = "CTVDSK.DRV";
inline constexpr std::string_view driverWav = "CTWDSK.DRV";
inline constexpr std::string_view driverMidi = "CTMIDI.DRV";

// The probe made before the command line is read says nothing about a driver that is missing.
enum class AvvisoMancanza { Mostra, Taci };

// Null, and message 10 naming the file, when no driver of that name is installed.
Driver* CaricaDriver(Esecuzione& esecuzione, const DriverInstallati& installati, std::string_view nomeFile,
                     AvvisoMancanza avviso = AvvisoMancanza::Mostra);

template <class TipoDriver>
TipoDriver* CaricaDriver(Esecuzione& esecuzione, const DriverInstallati& installati,
                         std::string_view nomeFile, AvvisoMancanza avviso = AvvisoMancanza::Mostra)
{
    return dynamic_cast<TipoDriver*>(CaricaDriver(esecuzione, installati, nomeFile, avviso));
}

} // namespace zelto::suonatore
