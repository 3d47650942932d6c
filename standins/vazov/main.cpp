// Stands in for the reader program: it reads the current text aloud, and neither edits nor searches.
#include "lib/frame/chain.h"
#include "lib/frame/hooks.h"
#include "lib/frame/start_up.h"
#include "lib/screen/messages.h"
#include "lib/text/uses.h"
#include "standins/vazov/reading.h"
#include "zavaro/store/loading.h"

#include <algorithm>

namespace zelto::vazov {
namespace {

// The secondary codes that this program answers to; a code that matches none of these five is
// refused.
constexpr Impiego impieghiDiLettura[] = {
    {Azione::Lettura},
    {Azione::LetturaGuidata},
    {Azione::LetturaATempo},
    {.azione = Azione::Lettura, .delLettore = true},
    {.azione = Azione::LetturaGuidata, .delLettore = true},
};

bool DaLeggere(int codiceSecondario)
{
    return std::ranges::any_of(impieghiDiLettura,
                               [&](Impiego impiego) { return Numero(impiego) == codiceSecondario; });
}

[[noreturn]] void Principale()
{
    AvviaProgramma(programma::vazov, {.nucleo = {.AttributiZavaro = AttributiZavaro}});
    // A refused code and a text that does not open skip the reading, yet still reach the return
    // code below.
    if (!DaLeggere(consegna.codiceSecondario)) {
        FunzioneNonInstallata();
    } else if (zavaro::ApriTestoCorrente()) {
        LeggiTestoCorrente();
        // Saved after the reading because LeggiTestoCorrente changes the text's posizioneLettura.
        SalvaTesti();
    }
    // Set before TornaAlChiamante, from which this function, being noreturn, must not get control
    // back.
    consegna.codiceConsegna = codice::mussardi::menuUso;
    TornaAlChiamante();
}

} // namespace
} // namespace zelto::vazov

int main()
{
    zelto::vazov::Principale();
}
