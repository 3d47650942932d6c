/*
 * Decides whether a key is a global command and carries it out. EseguiComandoGlobale filters the
 * key by the caller's Comandi value and by the bits that AbilitaComando sets, handles the two
 * macro commands, and then tries PortaAltrove and EseguiSulPosto in turn. The result tells the
 * dialog whether the key is its own, is dealt with, or calls for a new introduction.
 */
#include "lib/input/global_commands.h"

#include "lib/frame/chain.h"
#include "lib/frame/settings.h"
#include "lib/input/help_context.h"
#include "lib/input/macro.h"
#include "lib/input/time_signals.h"
#include "lib/libasm/bits.h"
#include "lib/screen/messages.h"

namespace zelto {
namespace {

using enum CodiceTasto;

std::uint32_t comandiDisabilitati = 0;

bool Ammesso(CodiceTasto comando, Comandi ammessi)
{
    // Shift is not looked at, so this choice admits the volume as well as the speed.
    if (ammessi == Comandi::SoloVelocita)
        return comando == CtrlF5 || comando == CtrlF6;
    return ammessi == Comandi::Tutti && (comando == MaiuscF1 || (comando >= CtrlF1 && comando <= CtrlF12) ||
                                         (comando >= AltF1 && comando <= AltF10));
}

void ChiediServizio(int servizio, std::string_view argomento = {})
{
    EseguiProgramma(programma::vuvoved, servizio, argomento);
}

bool PortaAltrove(CodiceTasto comando)
{
    switch (comando) {
    case MaiuscF1:
        ChiediServizio(codice::vuvoved::guidaContesto, contestoAiuto);
        return true;
    case CtrlF1:
        ChiediServizio(codice::vuvoved::sceltaGuida, contestoAiuto);
        return true;
    case CtrlF2:
        ElencoTastiFissi();
        return true;
    case CtrlF3:
        ChiediServizio(codice::vuvoved::livelloAssistenza);
        return true;
    case CtrlF4:
        ChiediServizio(codice::vuvoved::nota);
        return true;
    case CtrlF11:
        consegna.codiceSecondario = consegna.codiceConsegna;
        EseguiProgramma(programma::menuPrincipale, codice::menuPrincipale::comeFiglio, programmaCorrente);
        return true;
    default:
        return false;
    }
}

bool EseguiSulPosto(CodiceTasto comando, bool maiusc)
{
    switch (comando) {
    case CtrlF5:
    // Ctrl+F5 lowers and Ctrl+F6 raises by one step; Shift turns the speed into the volume.
    case CtrlF6:
        (maiusc ? CambiaVolume : CambiaVelocita)(comando == CtrlF5 ? -1 : 1);
        return true;
    case CtrlF7:
        ChiediServizio(codice::vuvoved::provaTastiera);
        return true;
    case AltF7:
        ChiediServizio(codice::vuvoved::statoBlocchi);
        return true;
    case CtrlF8:
        ChiediServizio(codice::vuvoved::sveglia);
        return true;
    case AltF8:
        DiciOra();
        return true;
    case CtrlF10:
        CommutaEffetti();
        return true;
    default:
        return false;
    }
}

} // namespace

EsitoComando EseguiComandoGlobale(CodiceTasto comando, bool maiusc, Comandi ammessi)
{
    if (!Ammesso(comando, ammessi))
        return EsitoComando::Estraneo;
    // A refused command is announced and still returned as Estraneo, so the dialog receives the
    // key.
    if ((comandiDisabilitati & BitComando(comando)) != 0) {
        MessaggioErrore(Principiante() ? "Comàndo temporaneaménte disattivàto, perché è già in uso."_it
                                       : "Già in uso."_it);
        return EsitoComando::Estraneo;
    }

    // The two macro commands must come before PortaAltrove, which knows nothing of Shift and would
    // open the assistance level or the note instead.
    if (maiusc && comando == CtrlF3) {
        EseguiMacro();
        return EsitoComando::Macro;
    }
    if (maiusc && comando == CtrlF4) {
        CommutaRegistrazione();
        return EsitoComando::Eseguito;
    }

    // What the command shows is not part of any answer that a macro may hold.
    const MacroSospesa sospesa;
    if (PortaAltrove(comando))
        return EsitoComando::Ripeti;
    // Ammesso lets whole ranges through, so a key without an action, such as Ctrl+F9, passes both
    // switches and goes back to the dialog as Estraneo.
    return EseguiSulPosto(comando, maiusc) ? EsitoComando::Eseguito : EsitoComando::Estraneo;
}

// Each command has a bit, not a count: enabling it once undoes any number of earlier refusals.
void AbilitaComando(CodiceTasto comando, bool abilitato)
{
    if (abilitato)
        comandiDisabilitati &= ~BitComando(comando);
    else
        comandiDisabilitati |= BitComando(comando);
}

void CommutaEffetti()
{
    // The flag changes before the message, which is therefore given under the new setting.
    config.effettiSonori = !config.effettiSonori;
    if (config.effettiSonori)
        MessaggioErrore("Effètti sonòri attivàti."_it);
    else
        Messaggio("Effètti sonòri disattivàti."_it);
    SalvaConfig();
}

} // namespace zelto
