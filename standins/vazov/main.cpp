// Stands in for the reader program: it reads the current text aloud, and neither edits nor searches.
#include "lib/frame/hooks.h"
#include "lib/frame/start_up.h"
#include "lib/screen/messages.h"
#include "standins/vazov/reading.h"
#include "zavaro/store/loading.h"

namespace zelto::vazov {
namespace {

// The actions of the use menu that read; from 100 up they are the reader's own.
constexpr int azioniDiLettura[] = {1, 2, 11, 101, 102};

[[noreturn]] void Principale()
{
    AvviaProgramma(programma::vazov, {.AttributiZavaro = AttributiZavaro});
    if (std::ranges::count(azioniDiLettura, consegna.codiceSecondario) == 0) {
        MessaggioErrore("Il programma per questa funziòne, non è installàto."_it);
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
