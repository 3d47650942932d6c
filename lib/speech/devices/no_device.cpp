// No device has been chosen: the text appears in the direct-output area, at the pace of speech.

#include "lib/speech/devices/synthesiser.h"
#include "lib/speech/interruption.h"
#include "lib/text/strings.h"

namespace zelto {
namespace {

class NessunDispositivo : public Sintetizzatore {
public:
    int Pronuncia(std::string_view tratto) override
    {
        EcoVideo eco;
        for (int i = 0; i < Lunghezza(tratto); ++i) {
            eco.Scrivi(tratto, i + 1, i + 1);
            if (tratto.size() == 1 || tratto[i] == ' ')
                continue;
            if (const auto tasto = AttendiParlato()) {
                InterrompiCon(*tasto);
                return i + 1;
            }
        }
        return Lunghezza(tratto);
    }

    bool HaVoce() const override { return false; }

    // The setting is kept for the device to come.
    bool VolumeRegolabile() const override { return true; }
};

} // namespace

Sintetizzatore& sintesi::Nessuna()
{
    static NessunDispositivo dispositivo;
    return dispositivo;
}

} // namespace zelto
