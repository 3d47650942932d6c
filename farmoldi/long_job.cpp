/*
 * Paints the title, percentage and bar of a running job and answers the keys pressed meanwhile.
 * The constructor draws the title and an empty bar; each call of Mostra then redraws the figures
 * and deals with at most one command. The job has to keep calling it, and to stop when it returns
 * false.
 */
#include "farmoldi/long_job.h"

#include "lib/frame/settings.h"
#include "lib/input/keyboard.h"
#include "lib/input/long_job.h"
#include "lib/libasm/video.h"
#include "lib/menu/menu.h"
#include "lib/speech/signals.h"
#include "lib/speech/speak.h"
#include "lib/speech/voice.h"
#include "lib/text/strings.h"

#include <algorithm>

namespace zelto::farmoldi {

namespace {

constexpr Punto postoTitolo = {.riga = 1};
constexpr Punto postoCifra = {.riga = 3};
constexpr Punto postoBarra = {.riga = 3, .colonna = 8};
constexpr int margineBarra = 10;

void DisegnaBarra(int percentuale)
{
    // Only the bar is held between 0 and 100; the figure is written as given. On 80 columns, 50
    // per cent fills (80 - 10) * 50 / 100 = 35 cells.
    const int celle = (config.colonneSchermo - margineBarra) * std::clamp(percentuale, 0, 100) / 100;
    ScriviTesto(NumeroConSegno(percentuale) + " %", postoCifra, Colore::Normale);
    ScriviTesto(std::string(celle, "▓"_car), postoBarra, Colore::Normale);
}

} // namespace

AvanzamentoLettura::AvanzamentoLettura(std::string lavoro) : lavoro_(std::move(lavoro))
{
    ScriviTesto(lavoro_ + " in corso - Attendere...", postoTitolo, Colore::Normale);
    DisegnaBarra(0);
}

bool AvanzamentoLettura::Mostra(int percentuale) const
{
    DisegnaBarra(percentuale);
    std::optional<Tasto> tasto = ComandoPremuto();
    // The key chosen in the menu takes the place of F2 and is handled below as if it had been
    // pressed directly.
    if (tasto == CodiceTasto::F2) {
        tasto = SceltaMenu({.titolo = "Tasti disponìbili"_it,
                            .voci = {VoceConTasto("Interruziòne "_it + lavoro_, {CodiceTasto::Esc}),
                                     VoceConTasto("Lettùra percentuàle raggiùnta"_it, {CodiceTasto::F9})},
                            .modo = ModoMenu::Lista,
                            .tipo = TipoLista::Tasti})
                    .tasto;
    }
    // Without a key the result is true and the job goes on; a cancelling key gives false.
    if (!tasto || tasto->Annullato())
        return !tasto;

    const std::string fatto = NumeroConSegno(percentuale) + " per cènto"_it;
    if (*tasto == CodiceTasto::F9) {
        Parla(fatto);
    } else {
        SegnaleErrore();
        Parla(lavoro_ + ", in corso," + fatto);
    }
    return true;
}

} // namespace zelto::farmoldi
