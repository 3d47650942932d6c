/*
 * Runs the opening steps of the course and, later on, the one that sets the reading speed.
 * LezioneIntroduttiva looks a step up by number in a table whose rows hold either a lesson file or
 * a routine from here, and gives back the key that ended the step and, where needed, the step to
 * go to next. Routines that ask for Esc as an exercise return an empty result, so that this Esc
 * does not pass for a wish to leave. ChiediSeUscire serves both the real question about leaving
 * and its rehearsal in ProvaUscita.
 */
#include "lib/frame/hand_over.h"
#include "lib/menu/file_display.h"
#include "lib/speech/speak.h"
#include "redazi/lessons/lessons.h"
#include "redazi/lessons/welcome.h"
#include "redazi/progress.h"
#include "redazi/substitutes.h"

#include <array>

namespace zelto::redazi {
namespace {

using enum CodiceTasto;

// The first wait in AttendiGiudizio passes in silence, so a pupil who answers within it does not
// hear the prompt.
constexpr double secondiAlPrimoInvito = 4;
// Base of the waits that follow a spoken prompt; AttendiGiudizio lengthens it by one second for
// each prompt already repeated.
constexpr double secondiAlSecondoInvito = 8;

EsitoPasso ImparaAlt()
{
    PulisciArea();
    // Has to come before the speech it governs: during this text Esc alone may interrupt.
    ModoInterruzione(Interruzione::SoloEsc);
    ParlaSenzaTasti(
        "Prima di andàre avànti, voglio assicuràrmi che tu sàppia qual è il tasto: Alt.\n"
        "Il tasto: Alt, ti servirà, ogni volta che avrò finìto di dìrti qualcòsa, per riascoltàrlo.\n"
        "Così potrài capìrlo mèglio.\n"
        "Il tasto: Alt, è nélla fila più in basso della tastiéra.\n"
        "A secònda del tipo di tastièra che hai, il tasto: Alt, può èssere il secòndo, o il tèrzo, tasto da "
        "sinìstra."_it);
    // The step ends with the key of the drill, so whatever the pupil pressed there decides how the
    // course goes on.
    return {EsercizioTasto({Modifier::Alt, "Prova a prémere il tasto: Alt."_it}).tasto};
}

EsitoPasso ImparaEsc()
{
    // Breaking the lesson off with Esc starts it again from the beginning, as often as it happens.
    // A total exit must end the loop too, or the request to leave would be met with the same
    // lesson once more.
    while (ParlaLezione(FileLezione{"INTROD2"}, Ascolto::SenzaAttesa).Annullato() && !consegna.uscitaTotale) {
        // The reproach cannot be interrupted, and the waiting keys are thrown away first, so that
        // an Esc pressed several times does not also cancel the next reading.
        ModoInterruzione(Interruzione::Mai);
        SvuotaTastiera();
        Parla(
            "Un moménto! Aspétta che abbia finìto di parlàre! Il tasto: Esc, fa interròmpere la lettùra."_it);
    }
    // Esc is the right answer here. Its key is dropped and an empty result returned, because
    // passed on it would look like a cancelled step.
    EsercizioTasto({Esc});
    return {};
}

EsitoPasso ImparaSpazio()
{
    const Tasto tasto = ParlaLezione(FileLezione{"INTROD3"}, Ascolto::SenzaAttesa);
    // A key that interrupts the reading goes straight to the caller and the drill is skipped;
    // after any other ending the pupil is asked for the space bar.
    return {Interrompe(tasto) ? tasto : EsercizioTasto({' '}).tasto};
}

// A rehearsal: the pupil hears what a real interruption would say, and stays.
EsitoPasso ProvaUscita()
{
    ParlaRighe(
        "Vediàmo se hai capìto. Ti farò provàre a prèmere i tasti per interròmpere le esercitazioni.\n"
        "In questo caso, non sarànno interrotte veramente, perché è solo una prova per vedère se prèmi i "
        "tasti giùsti.\n"
        "Prova a prèmere i tasti per interròmpere le esercitazioni."_it);
    EsercizioTasto({Esc});
    // The drill above takes the first Esc, and the second one cancels the question about leaving.
    // So Esc, Esc gives true here, while Esc followed by any ending that is not a cancel gives
    // false.
    const bool riuscita = ChiediSeUscire().Annullato();
    // Keys left over from the rehearsal must not cut short the speech that comes next, whichever
    // branch is taken.
    SvuotaTastiera();

    if (!riuscita) {
        ParlaRighe("No. Non hai fatto la manòvra giùsta. Proviàmo da capo.\n"
                   "Ti ricòrdo che la manòvra è: prèmere il tasto: Esc, e poi ancòra il tasto: Esc."_it);
        // Names the step to run instead of letting the course advance, so the pupil tries the
        // manoeuvre again as the message has just said.
        return VaiAlPasso(progresso.passoCorso);
    }
    ParlaLezione(Elenco{"Bene. Al di fuòri di quésto caso, che era solo una pròva, la manòvra che hai appéna "
                        "fatto ti avrebbe fatto interròmpere le esercitaziòni.\n"
                        "Tutto chiàro, allòra? Ricòrdatelo per il futùro, perché ti servirà."_it},
                 Ascolto::Interrompibile);
    // The successful Esc stays inside the rehearsal: the caller gets an empty result and the
    // course goes on.
    return {};
}

// Waits until the pupil presses something after a change of speed, and repeats the prompt at
// growing intervals. It does not return without a key.
Tasto AttendiGiudizio()
{
    std::optional<Tasto> tasto = TastoEntro(secondiAlPrimoInvito, Comandi::Nessuno);
    for (int inviti = 0; !tasto; ++inviti) {
        Parla(
            "Se sei soddisfatto della velocità di lettura premi il tasto: invìo, per proseguire, altrimenti "
            "prova ancora."_it);
        // With a base of 8 seconds the waits after the prompts are 8, 9, 10 and so on, since
        // inviti is still 0 at the first one.
        tasto = TastoEntro(secondiAlSecondoInvito + inviti, Comandi::Nessuno);
    }
    // The loop ends only once the optional holds a key, so it can be read without a further test.
    return *tasto;
}

// Lets the pupil try the two speed keys until a speed is confirmed, and leaves early on Alt or on
// a cancel. The explanation is shown once, before the loop; a wrong key or F2 leads back to
// waiting without repeating it.
EsitoPasso ImparaVelocita()
{
    MostraRighe(
        Dividi("La prima cosa da fare è regolare la velocità di lettura del compiùter, secondo le tue "
               "preferenze.\n"
               "Questo puoi farlo in qualsiasi momento impiegando le seguenti combinazioni di tasti:\n"
               "Control, F 5: per diminuire la velocità di lettura,\n"
               "Control, F 6: per aumentare la velocità di lettura.\n"
               "Facciamo una prova. Premi, una o più volte, una delle combinazioni che ti ho detto."_it,
               '\n'),
        TipoLista::Testo);
    SuggerisciSostituto(Tasto{CtrlF6});

    for (;;) {
        Tasto tasto = LeggiComando(Comandi::Nessuno);
        // Each speed key is applied first and judged afterwards. Control F6, Control F6, Enter
        // raises the speed twice, then returns Control F6: the step reports the speed key, not the
        // Enter that accepted it.
        while (tasto == CtrlF5 || tasto == CtrlF6) {
            RegolaVoce(tasto);
            const Tasto giudizio = AttendiGiudizio();
            if (giudizio.Confermato())
                return {tasto};
            // A judgement that does not confirm is treated as the next command. Another speed key
            // stays in this loop, while Alt, Esc, F2 or a wrong key falls through to the tests
            // below.
            tasto = giudizio;
        }

        // Both keys are left to the caller, which gets them as the key that ended the step;
        // replaying the explanation on Alt is not done here.
        if (tasto == AltCarattere || tasto.Annullato())
            return {tasto};
        if (tasto == F2) {
            ElencaTasti("Esc: uscita dal programma.\n"
                        "Alt: rilègge l'ultima spiegazione.\n"
                        "F 2: lista tasti disponibili.\n"
                        "Control, F 5: diminuìsce la velocità di lettura.\n"
                        "Control, F 6: auménta la velocità di lettura."_it);
        } else {
            RifiutaTasto(tasto);
            Parla("Devi prèmere Control, F 5, oppure Control, F 6. Oppure: Alt, per riascoltare."_it);
        }
    }
}

// A row pairs a step number with its content, either a file to read or a routine to call. The
// numbers are those of the whole course, hence the jump from 8 to 77: the keyboard table holds 9
// to 76. Rows can be added without giving a count, because to_array works out the length.
const auto passi = std::to_array<Passo>({
    {1, Accoglienza},
    {2, ImparaAlt},
    {3, FileLezione{"INTROD1"}},
    {4, ImparaEsc},
    {5, ImparaSpazio},
    {6, FileLezione{"INTROD4"}},
    {7, ProvaUscita},
    {8, FileLezione{"TAST0"}},
    {77, ImparaVelocita},
    {78, FileLezione{"VELOCI2"}},
    {79, FileLezione{"STRUTT"}},
});

} // namespace

EsitoPasso LezioneIntroduttiva(int numero, const Tasto& precedente)
{
    EsitoPasso esito = SvolgiPasso(passi, numero, precedente);
    // Has to follow SvolgiPasso, since it overwrites the next step in the result that call
    // produced. Control F9 has this effect only on the step that offers the keyboard lessons; on
    // any other the result passes unchanged.
    if (numero == passo::offertaTastiera && esito.tasto == CtrlF9)
        esito.prossimo = passo::velocita;
    return esito;
}

// The answer is simply the key that ended the reading. ProvaUscita takes a cancel as the wish to
// leave, so a second Esc confirms the first.
Tasto ChiediSeUscire()
{
    return ParlaLezione(FileLezione{"ESC"}, Ascolto::Interrompibile);
}

} // namespace zelto::redazi
