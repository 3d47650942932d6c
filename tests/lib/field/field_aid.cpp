// Stands in for the programs that a field runs. It edits a field when asked for one, and answers any other
// request with the contents of RISPOSTA.TMP.

#include "lib/field/field_request.h"
#include "lib/frame/chain.h"
#include "lib/frame/folders.h"
#include "lib/frame/start_up.h"
#include "platform/file.h"

int main()
{
    using namespace zelto;

    AvviaProgramma("FIELDAID");
    if (consegna.codiceConsegna != codice::corvant::campo)
        consegna.argomentoConsegna = platform::ReadFile(FileTemporaneo("RISPOSTA.TMP")).ValueOr({});
    else if (const auto campo = LeggiRichiestaCampo())
        ScriviRispostaCampo(EditaCampo(*campo));
    TornaAlChiamante();
}
