// Stands in for the text loader, of whose jobs it does one: it commits a text that ZAVARO has converted.
#include "lib/frame/chain.h"
#include "lib/frame/start_up.h"
#include "lib/screen/messages.h"
#include "zavaro/store/conversion_request.h"
#include "zavaro/store/rewrite.h"

namespace zelto::pasturne {
namespace {

void RegistraConversione()
{
    if (!zavaro::ConversioneRichiesta()) {
        MessaggioErrore("Attenziòne. Non c'è nessùna conversiòne da registràre."_it);
    } else if (LeggiTesti() && zavaro::RegistraTesto()) {
        // A list that cannot be saved still holds the original, to be offered back; the user has heard why.
        if (SalvaTesti())
            Messaggio(zavaro::conversioneEffettuata);
        zavaro::ChiudiConversione();
    } else {
        zavaro::AnnullaConversione();
    }
}

[[noreturn]] void Principale()
{
    AvviaProgramma(programma::pasturne);
    if (consegna.codiceConsegna != codice::pasturne::registraConversione) {
        FunzioneNonInstallata();
        TornaAlChiamante();
    }
    RegistraConversione();
    consegna.codiceConsegna = codice::ritorno::testiCambiati;
    TornaAlChiamante(programma::mussardi);
}

} // namespace
} // namespace zelto::pasturne

int main()
{
    zelto::pasturne::Principale();
}
