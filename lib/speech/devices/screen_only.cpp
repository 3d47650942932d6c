// No voice of our own: the text joins the flow of the screen, where a screen reader may pick it up.

#include "lib/frame/settings.h"
#include "lib/libasm/video.h"
#include "lib/screen/screen_stack.h"
#include "lib/speech/devices/synthesiser.h"
#include "lib/speech/interruption.h"
#include "lib/text/strings.h"

#include <algorithm>

namespace zelto {
namespace {

// New lines come in at the bottom of the usable rows.
void Stampa(char carattere)
{
    const Punto ultimaRiga{righeSchermo, 1};
    if (carattere == '\n') {
        Cursore(ultimaRiga, FormaCursore::Invariata);
        return;
    }
    const int colonna = PosizioneCursore().colonna;
    if (carattere == '\r' || colonna == 1 || colonna == config.colonneSchermo) {
        ScorriFinestra({1, 1}, {righeSchermo, config.colonneSchermo}, 1);
        Cursore(ultimaRiga, FormaCursore::Invariata);
    }
    platform::Print({&carattere, 1});
}

int StampaFinoAlTasto(std::string_view tratto)
{
    for (int i = 0; i < Lunghezza(tratto); ++i) {
        if (tratto[i] != marcatore)
            Stampa(CarattereVisibile(tratto, i + 1));
        if (const auto tasto = TastoCheInterrompe()) {
            InterrompiCon(*tasto);
            return i + 1;
        }
    }
    return Lunghezza(tratto);
}

class SoloSchermo : public Sintetizzatore {
public:
    int Pronuncia(std::string_view tratto) override
    {
        if (!config.caratteriGrandi)
            return StampaFinoAlTasto(tratto);

        // The few working rows of large print have no room for the flow to stay.
        const std::span schermo = platform::Page();
        const std::vector salvato(schermo.begin(), schermo.end());
        const int stampati = StampaFinoAlTasto(tratto);
        std::ranges::copy(salvato, schermo.begin());
        return stampati;
    }

    bool HaVoce() const override { return false; }

    // What is printed stays in the flow of the screen.
    double QuotaDiLettura() const override { return 0.5; }
};

} // namespace

Sintetizzatore& sintesi::SoloSchermo()
{
    static zelto::SoloSchermo dispositivo;
    return dispositivo;
}

} // namespace zelto
