/*
 * Drives the course as an endless loop over numbered steps. PrincipaleRedazi installs the hooks,
 * starts up, loads the progress and picks the first step. SvolgiCorso then lets EseguiPasso run
 * the current number, passes on the key that ended the step before, and works out the next number
 * from the result. An interruption goes through DopoInterruzione, which leaves the program or
 * gives a step to resume. The functions share progresso, which is saved, and consegna, whose
 * uscitaTotale asks to leave at once.
 */
#include "redazi/host.h"

#include "lib/frame/chain.h"
#include "lib/frame/dialog_hooks.h"
#include "lib/frame/folders.h"
#include "lib/frame/settings.h"
#include "lib/frame/start_up.h"
#include "lib/screen/messages.h"
#include "lib/speech/signals.h"
#include "platform/process.h"
#include "redazi/chance.h"
#include "redazi/course_menu.h"
#include "redazi/effects.h"
#include "redazi/leaving.h"
#include "redazi/lessons/lessons.h"
#include "redazi/progress.h"

#include <algorithm>

namespace zelto::redazi {
namespace {

using enum CodiceTasto;

// The outside program runs as many steps as it likes, and leaves the last of them with its ending key.
EsitoPasso EserciziCampi(const Tasto& precedente)
{
    if (!platform::IsInstalled(programma::gormaste)) {
        MessaggioErrore("Le esercitazioni sui campi non sono installàte."_it);
        return VaiAlPasso(passo::congedo);
    }

    // This field carries a key both ways: the child finds the previous ending key here, and its
    // own is read back from here below.
    consegna.codiceSecondario = Numero(precedente.codice);
    const EsitoFiglio esito = EseguiProgramma(programma::gormaste, progresso.passoCorso);
    // The return code is the number of the last step done, so a value outside the course is no
    // place to go on from.
    if (!esito.eseguito || esito.codiceRitorno < passo::benvenuto || esito.codiceRitorno > passo::chiusura)
        return VaiAlPasso(passo::congedo);
    // SvolgiCorso reads passoCorso again after the step: if the child returns 40, the course goes
    // on at 41.
    progresso.passoCorso = esito.codiceRitorno;
    return {{static_cast<CodiceTasto>(consegna.codiceSecondario)}};
}

EsitoPasso EseguiPasso(int numero, const Tasto& precedente)
{
    if (numero == passo::fine)
        VaiAlMenuPrincipale();
    if (consegna.uscitaTotale)
        return {{Esc}};

    progresso.lezioneSvolta |= numero != passo::benvenuto;
    // The tests run in ascending order and lean on the order of the constants. The steps from
    // velocita up to domande belong to the introductory lessons, so they must be taken out here,
    // before the tests below.
    if (numero < passo::tastiera || (numero >= passo::velocita && numero < passo::domande))
        return LezioneIntroduttiva(numero, precedente);
    if (numero < passo::velocita)
        return LezioneTastiera(numero, precedente);
    if (numero < passo::menu)
        return LezioneDomande(numero, precedente);
    if (numero < passo::campi)
        return LezioneMenu(numero, precedente);
    if (numero < passo::congedo)
        return EserciziCampi(precedente);

    if (numero == passo::congedo)
        ParlaRighe("Provvisoriaménte, le esercitazioni si conclùdono qui.\n"
                   "Saranno ampliàte nel prossimo aggiornaménto del programma."_it);
    else
        progresso.passoMassimo = 0;
    return {};
}

// Gives the step to go on with, if the user stays after all.
int LasciaIlCorso()
{
    // Under a calling program, Shift+Esc goes back to it, while a plain interruption offers the
    // choice of exercises.
    if (!ProgrammaChiamante().empty()) {
        progresso.corsoPrincipianti = false;
        SalvaProgresso();
        if (consegna.uscitaTotale)
            TornaAlChiamante();
        return SceltaEsercitazione(progresso.passoCorso, Momento::InCorso);
    }

    // FineAlDos does not return, so from the welcome the save below is not reached.
    if (progresso.passoCorso == passo::benvenuto)
        FineAlDos();
    SalvaProgresso();

    // Only a pupil who has done the questions can be asked one.
    if (progresso.passoMassimo < passo::menu)
        FineAlDos();
    DialogoUscita();
    return progresso.passoCorso;
}

EsitoPasso DopoInterruzione()
{
    const int corrente = progresso.passoCorso;
    const Tasto tasto = corrente > passo::benvenuto ? ChiediSeUscire() : Tasto{Esc};
    if (Interrompe(tasto))
        return {tasto, LasciaIlCorso()};
    // Enter or space goes back one step, from 12 to 11 but not below benvenuto; other keys resume
    // the step where it was.
    if (tasto.Confermato() || tasto == TastoCarattere(' '))
        return {tasto, std::max(corrente - 1, passo::benvenuto)};
    return {tasto, corrente};
}

[[noreturn]] void SvolgiCorso()
{
    for (Tasto tastoEsito;;) {
        SegnaleErrore();
        GestioneSchermo(Schermo::Azzera);
        Tono2();
        IgnoraBloccoScorrimento(true);

        EsitoPasso esito = EseguiPasso(progresso.passoCorso, tastoEsito);
        // Read after the step, because EserciziCampi may have moved it.
        const int svolto = progresso.passoCorso;
        // A record of 0 stays 0: it is set by the closing step and must not start growing again.
        if (progresso.passoMassimo != 0 && svolto < passo::chiusura)
            progresso.passoMassimo = std::max(progresso.passoMassimo, svolto);

        // Some steps take Esc for an answer, but none may swallow Shift+Esc.
        if (Interrompe(esito.tasto) || consegna.uscitaTotale)
            esito = DopoInterruzione();
        tastoEsito = esito.tasto;
        // A step that names its successor wins. Otherwise Alt repeats step 12 and any other key
        // leads to 13.
        progresso.passoCorso = esito.prossimo.value_or(tastoEsito == AltCarattere ? svolto : svolto + 1);
    }
}

int PrimoPasso()
{
    // With a record of 0 the saved flag decides on the welcome; with any other, only a start
    // without a calling program gets it.
    const bool daAccogliere =
        progresso.passoMassimo == 0 ? progresso.corsoPrincipianti : ProgrammaChiamante().empty();
    return daAccogliere ? passo::benvenuto : SceltaEsercitazione(passo::fine, Momento::Avvio);
}

} // namespace

void PrincipaleRedazi()
{
    Agganci propri = AgganciSenzaFile();
    propri.nucleo.PronunciaParola = PronunciaParola;
    propri.nucleo.ComandoEsercizio = ComandoEsercizio;
    propri.dialoghi.CopiaAppunti = [](std::string_view) {};
    ImpostaCartelle();
    const bool primoAvvio = !ConfigSalvata();
    (primoAvvio ? PrimoAvvio : AvviaProgramma)(programma::redazi, propri);
    CaricaProgresso();
    SeminaCaso();

    // On a first start passoCorso stays as CaricaProgresso left it, with no choice offered.
    if (primoAvvio)
        ModoInterruzione(Interruzione::SoloEsc);
    else
        progresso.passoCorso = PrimoPasso();
    SvolgiCorso();
}

} // namespace zelto::redazi
