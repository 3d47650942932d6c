// The resident driver that takes typed requests. It speaks in the background and tells which word it is on.

#include "lib/frame/settings.h"
#include "lib/speech/devices/synthesiser.h"
#include "lib/speech/interruption.h"
#include "lib/text/strings.h"
#include "platform/voice.h"

#include <algorithm>

namespace zelto {
namespace {

struct VoceDriver {
    int intonazione;
    int ritmoMinimo; // at the lowest speed
    int escursione;  // from there to the highest
    int altezza;
    int tonoVolume; // steps above the user's volume
    int timbro;
};

constexpr std::array<VoceDriver, 5> voci{{
    {.intonazione = 5, .ritmoMinimo = 50, .escursione = 120, .altezza = -3, .tonoVolume = 0, .timbro = 0},
    {.intonazione = 10, .ritmoMinimo = 50, .escursione = 120, .altezza = 1, .tonoVolume = 0, .timbro = 1},
    {.intonazione = 4, .ritmoMinimo = 120, .escursione = 80, .altezza = 6, .tonoVolume = 0, .timbro = 3},
    {.intonazione = 2, .ritmoMinimo = 46, .escursione = 100, .altezza = 30, .tonoVolume = 0, .timbro = 4},
    {.intonazione = 9, .ritmoMinimo = 37, .escursione = 80, .altezza = -7, .tonoVolume = 3, .timbro = 2},
}};

// The driver is given this long to start speaking before it is asked whether it has finished.
constexpr platform::Seconds pausaIniziale{0.2};

int VolumeDriver(int volume)
{
    return Arrotonda(volume * 2.4 - 30);
}

void ComandoDriverVoce(int timbro)
{
    platform::VoiceSettings voce = platform::CurrentVoice();
    voce.timbre = timbro;
    platform::SetVoice(voce);
}

void ParametriDriverVoce(const VoceDriver& voce)
{
    const double quota = 1.0 * (config.velocita - velocitaMinima) / (velocitaMassima - velocitaMinima);
    platform::SetVoice({.intonation = voce.intonazione,
                        .rate = Arrotonda(voce.ritmoMinimo + voce.escursione * quota),
                        .pitch = voce.altezza,
                        .volume = VolumeDriver(config.volume + voce.tonoVolume)});
    ComandoDriverVoce(voce.timbro);
}

class DriverResidente : public Sintetizzatore {
public:
    int Pronuncia(std::string_view tratto) override
    {
        platform::Say(tratto);
        int sentiti = Lunghezza(tratto);
        if (statoInterruzione.modo != Interruzione::InSottofondo) {
            // A key ends the pause, or the echo would fall behind a typist.
            if (const auto tasto = AttendiInterruzione({.deadline = platform::Now() + pausaIniziale}))
                AccodaTasti(*tasto);
            sentiti = AttendiFineVoce(sentiti);
        }
        EcoVideo().Scrivi(tratto, 1, sentiti);
        return sentiti;
    }

    bool Avvia() override { return platform::VoicePresent(); }
    void InviaTono(Tono tono) override { ParametriDriverVoce(PerTono(voci, tono)); }

    void InviaVolume() override
    {
        platform::VoiceSettings voce = platform::CurrentVoice();
        voce.volume = VolumeDriver(config.volume);
        platform::SetVoice(voce);
    }

    bool VolumeRegolabile() const override { return true; }
    std::string_view Marca() const override { return "VELLISTRA"; }
    bool ParlaInSottofondo() const override { return true; }
};

} // namespace

int AttendiFineVoce(int lunghezza)
{
    if (!platform::SpeechPosition())
        return lunghezza;
    const auto tasto = AttendiInterruzione({.speechEnd = true});
    if (!tasto)
        return lunghezza;

    const auto raggiunti = static_cast<int>(platform::SpeechPosition().value_or(lunghezza));
    platform::StopSpeech();
    InterrompiCon(*tasto);
    return std::min(raggiunti, lunghezza);
}

Sintetizzatore& sintesi::DriverResidente()
{
    static zelto::DriverResidente dispositivo;
    return dispositivo;
}

} // namespace zelto
