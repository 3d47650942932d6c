/*
 * Matches a driver file's name against a table of three built-in drivers and returns a pointer
 * that DriverInstallati still owns. An unknown name and an empty slot end alike: null, with the
 * message unless the caller asked for silence.
 */
#include "players/suonatore/driver_loader.h"

#include "players/suonatore/messages.h"

#include <array>
#include <utility>

namespace zelto::suonatore {

Driver* CaricaDriver(Esecuzione& esecuzione, const DriverInstallati& installati, std::string_view nomeFile,
                     AvvisoMancanza avviso)
{
    const std::array<std::pair<std::string_view, Driver*>, 3> file{{
        {driverVoc, installati.voc.get()},
        {driverWav, installati.wav.get()},
        {driverMidi, installati.midi.get()},
    }};
    for (const auto& [nome, driver] : file) {
        if (nome == nomeFile && driver != nullptr)
            return driver;
    }
    if (avviso == AvvisoMancanza::Mostra)
        MostraErrore(esecuzione, Messaggio::DriverNonTrovato, nomeFile);
    return nullptr;
}

} // namespace zelto::suonatore
