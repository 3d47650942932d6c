// Stands in for the reader program: it reads the current text aloud, and neither edits nor searches.
#include "lib/frame/chain.h"
#include "lib/frame/hooks.h"
#include "lib/frame/start_up.h"
#include "lib/screen/messages.h"
#include "lib/text/uses.h"
#include "standins/vazov/reading.h"
#include "zavaro/store/loading.h"

namespace zelto::vazov {
namespace {

constexpr Azione azioniDiLettura[] = {Azione::Lettura, Azione::LetturaGuidata, Azione::LetturaATempo,
                                      Azione::LetturaDelLettore, Azione::LetturaGuidataDelLettore};

[[noreturn]] void Principale()
{
    AvviaProgramma(programma::vazov, {.AttributiZavaro = AttributiZavaro});
    if (std::ranges::count(azioniDiLettura, static_cast<Azione>(consegna.codiceSecondario)) == 0) {
        FunzioneNonInstallata();
    } else if (zavaro::ApriTestoCorrente()) {
        LeggiTestoCorrente();
        SalvaTesti();
    }
    consegna.codiceConsegna = codice::mussardi::menuUso;
    TornaAlChiamante();
}

} // namespace
} // namespace zelto::vazov

int main()
{
    zelto::vazov::Principale();
}
