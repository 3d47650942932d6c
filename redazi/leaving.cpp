/*
 * Ends the program in one of several ways, which differ in what they save and say first.
 * VaiAlMenuPrincipale saves and then hands over through PassaAlMenuPrincipale. FineAlDos and
 * DialogoUscita say goodbye and wait for the voice before the process exits, but only
 * DialogoUscita asks first and can return.
 */
#include "redazi/leaving.h"

#include "lib/files/file_helpers.h"
#include "lib/files/lines.h"
#include "lib/frame/chain.h"
#include "lib/frame/folders.h"
#include "lib/frame/settings.h"
#include "lib/frame/windows.h"
#include "lib/input/help_context.h"
#include "lib/menu/question.h"
#include "lib/screen/messages.h"
#include "lib/speech/devices/synthesiser.h"
#include "lib/speech/names.h"
#include "lib/speech/speak.h"
#include "platform/process.h"
#include "redazi/progress.h"

namespace zelto::redazi {
namespace {

constexpr int righeDelDos = 25;

void AttendiSilenzio()
{
    // Speech goes on in the background, and exiting now could cut it short. Input is left out of
    // the wait, so a key does not end it.
    if (VoceAccesa() && SintesiAttuale().ParlaInSottofondo())
        platform::Wait({.input = false, .speechEnd = true});
}

// Frees the last row for whatever comes after the system.
void SchermoNormale()
{
    // At 25 the contents move up one row and the cursor lands on row 25; at 20 nothing scrolls and
    // it goes to row 21.
    if (righeSchermo >= righeDelDos) {
        ScorriFinestra({}, {righeDelDos, config.colonneSchermo}, 1);
        righeSchermo = righeDelDos - 1;
    }
    NascondiMouse();
    Cursore({righeSchermo + 1, 1}, FormaCursore::Sottile);
}

// Outside programs keep a list of the child runs in progress, the newest first.
void ChiudiEsecuzioneFiglia()
{
    const std::string elenco = cartellaBase + "STACKSWP.TMP";
    const std::string riga = LettoreRighe::DaFile(elenco).Riga();
    // Drops the newest entry: "12,7,3" becomes "7,3". The search starts at the second character,
    // so a comma in first place is not taken for the end of the entry.
    SalvaDati(elenco, ScrittoreRighe().Riga(Dopo(Tratto(riga, 2, Lunghezza(riga)), ',')).Contenuto());
}

} // namespace

void PassaAlMenuPrincipale()
{
    PassaAProgramma(programma::menuPrincipale);
    platform::Exit(1);
}

void VaiAlMenuPrincipale()
{
    ChiudiTuttiFile();
    // Cleared before the save, or the next start would find the old value.
    progresso.corsoPrincipianti = false;
    SalvaProgresso();
    SalvaConfig();
    PassaAlMenuPrincipale();
}

void FineAlDos()
{
    // Shift+Esc would silence the farewell.
    consegna.uscitaTotale = false;
    Parla("Fine programma. Ritòrno al DOS."_it);
    AttendiSilenzio();
    // A pupil who leaves before tastoAlt, with no step to resume, starts afresh next time: the
    // fields not named here fall back to their defaults.
    if (progresso.passoCorso < passo::tastoAlt && progresso.passoRipresa == 0) {
        progresso = {.corsoPrincipianti = true, .passoCorso = 0};
        SalvaProgresso();
    }
    platform::Exit();
}

void DialogoUscita()
{
    if (DentroUnFiglio()) {
        ChiudiEsecuzioneFiglia();
        TornaAlChiamante();
    }

    const PilaContesto contesto("USCITA");
    const CambiaTono tono(Tono::Normale);
    // If it stayed set, EseguiPasso would answer Esc at once after a refusal, and the course would
    // come straight back to this question.
    consegna.uscitaTotale = false;
    if (!PoniDomanda({.testo = "Conférmi di voler uscire dal programma?"_it}).Si())
        return;

    const bool inWindows = RilevaWindows() != Windows::Assente;
    Parla("Fine programma. Ritorno " + (inWindows ? "a Wìndows."_it : "al DOS."_it));
    SchermoNormale();
    AttendiSilenzio();
    if (inWindows)
        platform::ClearScreen();
    else
        CancellaFileModello(FileTemporaneo("*.TMP"));
    platform::Exit();
}

} // namespace zelto::redazi
