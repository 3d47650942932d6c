#include "lib/speech/voice.h"

#include "lib/frame/settings.h"
#include "lib/screen/messages.h"
#include "lib/speech/devices/synthesiser.h"
#include "lib/speech/interruption.h"
#include "lib/speech/signals.h"

#include <algorithm>
#include <cmath>

namespace zelto {
namespace {

constexpr std::array coloriDeiToni{Colore::Normale, Colore::Magenta, Colore::Brillante, Colore::Marrone,
                                   Colore::Giallo};

constexpr double letturaPiuBreve = 0.5; // seconds

Tono tonoAttuale = Tono::Normale;

void SegnalaPasso(bool riuscito)
{
    if (riuscito)
        Clic();
    else
        SegnaleErrore();
}

} // namespace

void ModoInterruzione(Interruzione modo)
{
    statoInterruzione = {.modo = modo};
    if (VoceAccesa())
        SintesiAttuale().InviaInterruzione(modo);
}

Tono TonoAttuale()
{
    return tonoAttuale;
}

void ImpostaTono(Tono tono)
{
    if (tono == Tono::Invariato)
        return;

    tonoAttuale = tono;
    ImpostaAttributo(PerTono(coloriDeiToni, tono));
    if (VoceAccesa())
        SintesiAttuale().InviaTono(tono);
}

void Tono1()
{
    ImpostaTono(Tono::Normale);
}

void Tono2()
{
    ImpostaTono(Tono::Lettura);
}

void Tono3()
{
    ImpostaTono(Tono::Avviso);
}

void Tono4()
{
    ImpostaTono(Tono::Etichetta);
}

PilaTono::~PilaTono()
{
    if (precedente_ != Tono::Etichetta && precedente_ != Tono::Enfasi)
        ImpostaTono(precedente_);
}

CambiaTono::CambiaTono(Tono tono)
{
    if (tono == Tono::Invariato)
        return;

    precedente_.emplace();
    ImpostaTono(tono);
}

void CambiaVelocita(int passo)
{
    {
        // The speed travels with the command of a tone, which is sent again when the tone comes back.
        const PilaTono tono;
        config.velocita = std::clamp(config.velocita + passo, velocitaMinima, velocitaMassima);
        SegnalaPasso(config.velocita != velocitaMinima && config.velocita != velocitaMassima);
    }
    SalvaConfig();
    FinestraParlata("Velocità:"_it + NumeroConSegno(config.velocita));
}

void CambiaVolume(int passo)
{
    if (!VoceAccesa() || !SintesiAttuale().VolumeRegolabile())
        return;

    const int richiesto = config.volume + passo;
    config.volume = std::clamp(richiesto, volumeMinimo, volumeMassimo);
    SegnalaPasso(config.volume == richiesto);

    SalvaConfig();
    InviaVolume();
    FinestraParlata("Volùme:"_it + NumeroConSegno(config.volume));
}

void InviaVolume()
{
    if (VoceAccesa())
        SintesiAttuale().InviaVolume();
}

std::optional<TastoGrezzo> AttendiParlato()
{
    const platform::Seconds pausa((2 - config.velocita / 10.0) / 21);
    return AttendiInterruzione({.deadline = platform::Now() + pausa});
}

platform::Instant ScadenzaParlato(std::string_view testo)
{
    // The factor runs from 3 at the lowest speed to 0.01 at the highest.
    double secondi = std::sqrt(Lunghezza(testo)) * (3.1573684 - 0.15736842 * config.velocita);
    if (VoceAccesa())
        secondi *= SintesiAttuale().QuotaDiLettura();
    return platform::Now() + platform::Seconds(std::max(secondi, letturaPiuBreve));
}

} // namespace zelto
