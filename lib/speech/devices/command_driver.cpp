// The resident driver that takes its commands as text. It watches the keyboard by itself and cannot tell how
// far it got, so the place of an interruption is worked out from its measured pace.

#include "lib/speech/devices/synthesiser.h"
#include "lib/speech/devices/voice_commands.h"
#include "lib/text/strings.h"
#include "platform/command_voice.h"
#include "platform/voice.h"

#include <algorithm>

namespace zelto {
namespace {

using platform::SpeechOutcome;

// Keys are switched on only for stretches longer than this.
constexpr int trattoBreve = 15;

// Anything quicker says nothing about the pace.
constexpr platform::Seconds durataMisurabile{0.1};

class DriverAComandi : public Sintetizzatore {
public:
    int Pronuncia(std::string_view tratto) override
    {
        const bool conTasti = Lunghezza(tratto) > trattoBreve && statoInterruzione.OgniTastoInterrompe();
        if (conTasti)
            InviaInterruzione(Interruzione::OgniTasto);
        const int sentiti = PronunciaMisurando(tratto);
        EcoVideo().Scrivi(tratto, 1, sentiti);
        if (conTasti)
            InviaInterruzione(Interruzione::Mai);
        return sentiti;
    }

    bool Avvia() override
    {
        if (!platform::VoicePresent())
            return false;
        InviaInterruzione(Interruzione::OgniTasto);
        Invia("<* B OFF *>");
        return true;
    }

    void Invia(std::string_view comando) override { platform::SendToCommandVoice(comando); }
    void InviaTono(Tono tono) override { Invia(ComandoTono(tono)); }
    void InviaVolume() override { Invia(ComandoVolume()); }

    void InviaInterruzione(Interruzione modo) override
    {
        Invia(modo == Interruzione::Mai       ? "<* T OFF *>"
              : modo == Interruzione::SoloEsc ? "<* T ON *>"
                                              : "<* T ALL *>");
    }

    bool VolumeRegolabile() const override { return true; }
    std::string_view Marca() const override { return "VELLISTRA"; }

private:
    // The key that stops the driver stays in the keyboard's queue, so there is none to put back.
    int PronunciaMisurando(std::string_view tratto)
    {
        const bool tastoGiaPremuto = platform::PeekKey().has_value();
        const platform::Instant inizio = platform::Now();
        const bool fermato = platform::SendToCommandVoice(tratto) != SpeechOutcome::Finished;
        const platform::Seconds durata = platform::Now() - inizio;

        const bool tastoArrivato = fermato || (!tastoGiaPremuto && platform::PeekKey());
        if (tastoArrivato && statoInterruzione.OgniTastoInterrompe()) {
            statoInterruzione.Registra(Interrotto::DaTasto);
            return std::min(Arrotonda(durata.count() * stimaVoce_) + 1, Lunghezza(tratto));
        }
        if (!fermato && durata > durataMisurabile)
            stimaVoce_ = Lunghezza(tratto) / durata.count();
        return Lunghezza(tratto);
    }

    double stimaVoce_ = 18.4; // characters a second
};

} // namespace

Sintetizzatore& sintesi::DriverAComandi()
{
    static zelto::DriverAComandi dispositivo;
    return dispositivo;
}

} // namespace zelto
