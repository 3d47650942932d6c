// The serial devices that take a whole stretch at once and are then waited for, character by character:
// the generic synthesiser, which knows no commands, and the Cantaluce, which does.

#include "lib/speech/devices/serial_synthesiser.h"
#include "lib/speech/devices/voice_commands.h"
#include "lib/text/strings.h"

namespace zelto {
namespace {

class SerialeGenerica : public SintesiSeriale {
public:
    std::optional<DatiSeriali> Seriale() const override
    {
        return DatiSeriali{.dispositivo = Dispositivo::SintesiSeriale, .nome = "seriale"};
    }

private:
    // What follows the wait, whether a key ended it or not.
    virtual void Termina(const Trasmissione& /*trasmissione*/) {}

    std::optional<int> Trasmetti(std::string_view tratto) override
    {
        Trasmissione trasmissione;
        if (!trasmissione.Invia(tratto))
            return std::nullopt;
        trasmissione.Concludi();

        int sentiti = 0;
        for (bool interrotto = false; !interrotto && sentiti < Lunghezza(tratto); ++sentiti)
            interrotto = PausaInterrotta();
        Termina(trasmissione);
        return sentiti;
    }
};

class Cantaluce : public SerialeGenerica {
public:
    void Invia(std::string_view comando) override { ScriviRigaSintesi(comando); }
    void InviaTono(Tono tono) override { Invia(ComandoTono(tono)); }
    void InviaVolume() override { Invia(ComandoVolume()); }
    bool VolumeRegolabile() const override { return true; }

    std::optional<DatiSeriali> Seriale() const override
    {
        return DatiSeriali{.dispositivo = Dispositivo::Cantaluce, .nome = "Cantaluce"};
    }

private:
    void Termina(const Trasmissione& trasmissione) override
    {
        if (ParlatoInterrotto())
            Invia(comandoSilenzio);
        else
            trasmissione.AttendiCoda();
    }
};

} // namespace

Sintetizzatore& sintesi::Seriale()
{
    static SerialeGenerica dispositivo;
    return dispositivo;
}

Sintetizzatore& sintesi::Cantaluce()
{
    static zelto::Cantaluce dispositivo;
    return dispositivo;
}

} // namespace zelto
