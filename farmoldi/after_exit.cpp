#include "farmoldi/after_exit.h"

#include "farmoldi/lists/record.h"
#include "farmoldi/names/paths.h"
#include "lib/files/file_helpers.h"
#include "lib/files/lines.h"
#include "lib/frame/chain.h"
#include "lib/frame/folders.h"
#include "lib/frame/hand_over.h"
#include "lib/frame/ports.h"
#include "lib/frame/start_up.h"
#include "lib/libasm/disk.h"
#include "lib/text/strings.h"

namespace zelto::farmoldi {

namespace {

std::string CartellaDi(Ausilio ausilio)
{
    return PercorsoDa(ausilio == Ausilio::Parla ? "PARLA.BAT" : "RUN.COM");
}

// The user's own batch file takes the place of the screen reader's command.
void ChiamaAusilio(ScrittoreRighe& lotto, std::string_view proprio, Ausilio ausilio, std::string_view comando)
{
    if (FileNonVuoto(cartellaBase + proprio)) {
        lotto.Riga("CALL " + cartellaBase + proprio);
        return;
    }
    const std::string cartella = DividiSpecifica(CartellaDi(ausilio)).cartella;
    lotto.Riga(cartella.substr(0, 2)).Riga("CD " + cartella.substr(2)).Riga(comando);
}

} // namespace

std::string LottoDopoZelt(std::string_view comando, Ausilio ausilio)
{
    const bool parla = ausilio == Ausilio::Parla;
    ScrittoreRighe lotto;
    lotto.Riga("@ ECHO OFF");
    if (ausilio != Ausilio::Nessuno)
        ChiamaAusilio(lotto, "AUSILI.BAT", ausilio, parla ? "CALL PARLA" : "CALL AUTO");

    const std::string rifilato = Rifila(comando);
    if (const std::string_view programma = PrimaDi(rifilato, ' '); Contiene(programma, '\\')) {
        const std::string cartella = DividiSpecifica(programma).cartella;
        lotto.Riga(cartella.substr(0, 2)).Riga("CD " + cartella);
    }
    lotto.Riga("CALL " + rifilato);

    if (ausilio != Ausilio::Nessuno)
        ChiamaAusilio(lotto.Riga("PAUSE"), "QUARSENO.BAT", ausilio,
                      parla ? CartellaDi(ausilio) + "FENTOR 0" : "CALL END");
    return lotto.Riga(UnitaCorrente() + ":"_it)
        .Riga("CD \\" + CartellaCorrente())
        .Riga("SET ZELTOPROG=" + programmaCorrente)
        .Contenuto();
}

void ScriviDopoZelt(std::string_view comando, Ausilio ausilio)
{
    if (SalvaVariabili() && (ausilio == Ausilio::Nessuno || SalvaDati(cartellaBase + "LOMBRET.TMP", {})) &&
        SalvaDati(cartellaBase + "DOPOZELT.BAT", LottoDopoZelt(comando, ausilio)))
        FineProgramma();
}

} // namespace zelto::farmoldi
