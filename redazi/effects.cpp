#include "redazi/effects.h"

#include "lib/frame/chain.h"
#include "lib/frame/folders.h"
#include "lib/frame/hooks.h"
#include "lib/frame/timing.h"
#include "lib/screen/messages.h"
#include "platform/speaker.h"

#include <cstdlib>

namespace zelto::redazi {
namespace {

using platform::Tone;

constexpr double inudibile = 32767;

void Silenzio(double secondi)
{
    platform::WaitForTones();
    Attendi(secondi);
}

// Lets the sound so far be heard; a key pressed meanwhile is used up.
bool Interrotto()
{
    platform::WaitForTones();
    return TastoDuranteLavoro().has_value();
}

void Rimbalzi()
{
    for (double altezza = 60; altezza > 0; altezza -= 2) {
        Tone(246 - altezza / 2, altezza / 20);
        Tone(inudibile, altezza / 15);
    }
}

void Caduta()
{
    for (int hertz = 2000; hertz >= 500; hertz -= 10)
        Tone(hertz, 500.0 / hertz);
    Silenzio(1);
    for (int tonfo = 1; tonfo <= 4; ++tonfo)
        Tone(250 - 50 * tonfo, tonfo);
    Silenzio(1);
}

void Claxon()
{
    for (int colpo = 0; colpo < 8; ++colpo) {
        Tone(987, 5);
        Tone(329, 5);
        if (Interrotto())
            return;
    }
}

void Sirena()
{
    for (int giro = 0; giro < 2; ++giro) {
        for (int scarto = 650; scarto >= -650; scarto -= 4)
            Tone(780 - std::abs(scarto), 0.3);
        if (Interrotto())
            return;
    }
}

void Telefono()
{
    for (int squillo = 0; squillo < 3; ++squillo) {
        if (!EseguiComando(cartellaBase + "ZEDA1.EXE"))
            return;
    }
}

} // namespace

TabellaMenu<Effetto> ElencoEffetti()
{
    return {
        {"Rimbalzi␂Ciclo di due suoni sempre più ravvicinàti"_it, Effetto::Rimbalzi},
        {"Caduta␂Ciclo che porta da un suono alto ad uno basso"_it, Effetto::Caduta},
        {"Claxon␂Alternanza ripetùta di due suoni"_it, Effetto::Claxon},
        {"Sirena␂Suono il cui tono cicla da basso ad alto e viceversa"_it, Effetto::Sirena},
        {"Telefono␂Squillo di un apparecchio telefonico"_it, Effetto::Telefono},
        {"≡Moonwhistlers␂Canzone: Luna di carta, dei ≡Moonwhistlers"_it, Effetto::Canzone},
        {"Proseguire␂Uscita dal menù e prosecuzione delle esercitazioni"_it, Effetto::Proseguire},
    };
}

TabellaMenu<TipoSuono> VociTipi(std::string_view normale, std::string_view intermittente)
{
    return {
        {normale + "␂Suono della durata di circa due secondi, grave, continuo"_it, TipoSuono::Normale},
        {"Prolungàto␂Suono della durata di circa cinque secondi"_it, TipoSuono::Prolungato},
        {"Acùto␂Suono di alta frequenza"_it, TipoSuono::Acuto},
        {std::string(intermittente), TipoSuono::Intermittente},
    };
}

std::string EtichettaEffetto(Effetto effetto)
{
    const TabellaMenu<Effetto> effetti = ElencoEffetti();
    return effetti.Voci()[effetti.Posto(effetto) - 1].testo;
}

void NomeEffetto(Effetto effetto)
{
    FinestraParlata(EtichettaEffetto(effetto));
}

void SuonaEffetto(Effetto effetto)
{
    switch (effetto) {
    case Effetto::Rimbalzi:
        Rimbalzi();
        break;
    case Effetto::Caduta:
        Caduta();
        break;
    case Effetto::Claxon:
        Claxon();
        break;
    case Effetto::Sirena:
        Sirena();
        break;
    case Effetto::Telefono:
        Telefono();
        break;
    case Effetto::Canzone:
        EseguiComando(cartellaBase + "I4.EXE");
        break;
    case Effetto::Proseguire:
        return;
    }
    platform::WaitForTones();
}

void SuonaTipo(const MarcheMenu& marche)
{
    const TabellaMenu<TipoSuono> tipi = VociTipi({}, {});
    const auto scelto = [&](TipoSuono tipo) { return marche.DellaVoce(tipi.Posto(tipo)) == Marca::Scelta; };
    const bool prolungato = scelto(TipoSuono::Prolungato);

    int toni = 1;
    int tick = prolungato ? 70 : 20;
    if (scelto(TipoSuono::Intermittente)) {
        toni = prolungato ? 10 : 4;
        tick = 2;
    }
    for (; toni > 0; --toni) {
        Tone(scelto(TipoSuono::Acuto) ? 1500 : 300, tick);
        Tone(0, 10);
    }
    platform::WaitForTones();
}

std::string PronunciaParola(std::string_view parola)
{
    return CercaPronuncia(Minuscole(parola), {{"moonwhistlers", "mun uìslers"_it}});
}

} // namespace zelto::redazi
