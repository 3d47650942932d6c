#include "lib/speech/engine.h"

#include "lib/frame/hand_over.h"
#include "lib/frame/settings.h"
#include "lib/input/echo.h"
#include "lib/screen/screen_stack.h"
#include "lib/speech/devices/synthesiser.h"
#include "lib/speech/interruption.h"
#include "lib/speech/signals.h"
#include "lib/text/strings.h"

#include <algorithm>

namespace zelto {
namespace {

constexpr double hertzStacco = 2000; // between the two stretches of a split reading

bool DaTacere()
{
    // Outside a dialog and with no device, the direct output is all that the user has.
    if (SenzaDispositivo() && !UscitaDirettaAttiva())
        return false;
    return !VoceAccesa() || (config.voceAttiva == VoceAttiva::Ridotta && parlatoFacoltativo);
}

// Even in silence a key must be able to stop a long reading.
int PassaInSilenzio(Limiti tratto)
{
    const auto tasto = TastoPronto();
    if (!tasto)
        return tratto.fine + 1;
    InterrompiCon(*tasto);
    return tratto.fine;
}

void NominaCarattere(std::string_view testo, int posizione)
{
    EcoCarattere(CarattereDaNominare(Tratto(testo, 1, std::max(ultimoLettura, posizione)), posizione));
}

// Gives the position after what was heard.
int LeggiTratto(const Lettura& lettura, Limiti limiti)
{
    DimenticaInterruzione();
    const std::string_view tratto = Tratto(lettura.testo, limiti.inizio, limiti.fine);
    if (tratto.empty())
        return limiti.fine + 1;
    if (DaTacere())
        return PassaInSilenzio(limiti);

    if (lettura.unita == Unita::Carattere && tratto.size() == 1) {
        NominaCarattere(lettura.testo, limiti.inizio);
        return limiti.fine + 1;
    }
    const int sentiti = SintesiAttuale().Pronuncia(tratto);
    return sentiti < Lunghezza(tratto) ? limiti.inizio + sentiti : limiti.fine + 1;
}

// Gives the start of the last stretch that was read.
int LeggiSpezzato(const Lettura& lettura, Limiti limiti)
{
    if (lettura.posizione <= limiti.inizio || lettura.posizione > limiti.fine) {
        LeggiTratto(lettura, limiti);
        return limiti.inizio;
    }
    LeggiTratto(lettura, {limiti.inizio, lettura.posizione - 1});
    if (ParlatoInterrotto())
        return limiti.inizio;

    Segnale(hertzStacco);
    LeggiTratto(lettura, {lettura.posizione, limiti.fine});
    return lettura.posizione;
}

} // namespace

int MotoreLettura(const Lettura& lettura)
{
    if (consegna.uscitaTotale)
        return lettura.posizione;

    const Limiti limiti{std::max(lettura.limiti.inizio, 1), lettura.limiti.fine};
    if (limiti.inizio > limiti.fine) {
        const bool rigaVuota = lettura.unita == Unita::Riga && limiti.inizio == limiti.fine + 1;
        return rigaVuota ? limiti.inizio + 1 : lettura.posizione;
    }

    const int posizione =
        lettura.modo == ModoLettura::Spezzata ? LeggiSpezzato(lettura, limiti) : LeggiTratto(lettura, limiti);
    if (statoInterruzione.modo == Interruzione::Mai)
        SvuotaTastiera();
    return lettura.modo == ModoLettura::Resta ? limiti.inizio : posizione;
}

} // namespace zelto
