/*
 * Holds the keyboard exercises that accept several keys, ask for a series of them, or carry out
 * what the key does. Each waits for keys through EsercizioTasto or LeggiComando and returns the
 * key that ended it, so the step that called it can tell completion from an interruption. Drills
 * that run through a series stop at the first key that is not a confirmation and hand it on, and
 * where Esc itself is the exercise it is replaced by an empty key. No state is kept between calls.
 */
#include "redazi/lessons/key_drills.h"

#include "lib/frame/chain.h"
#include "lib/screen/messages.h"
#include "lib/speech/names.h"
#include "lib/speech/signals.h"
#include "lib/speech/speak.h"
#include "redazi/exercise.h"
#include "redazi/lesson.h"

#include <algorithm>

namespace zelto::redazi {
namespace {

using enum CodiceTasto;

// Accepts any one key of the given set and repeats the request after a wrong one. F1 and a cancel
// are tested before the set, so they leave the exercise without being called wrong. The list is
// only borrowed: it lives for the duration of the call, which is long enough because nothing here
// keeps it.
Tasto TrovaGruppo(std::initializer_list<CodiceTasto> gruppo)
{
    Tono1();
    for (;;) {
        Tasto tasto = LeggiComando(Comandi::Nessuno);
        if (tasto == F1 || tasto.Annullato())
            return tasto;
        // Only the key code is compared, so the order of the set does not matter.
        if (std::ranges::find(gruppo, tasto.codice) != gruppo.end()) {
            Parla("Bene.");
            return tasto;
        }
        Parla("No. Non è un tasto del gruppo. Ripròva."_it);
    }
}

// The state of the lock keys is spoken by a separate program, started with the code for that one
// job.
void DiciStatoBlocchi()
{
    EseguiProgramma(programma::vuvoved, codice::vuvoved::statoBlocchi);
}

} // namespace

// Asks for one key from each row in turn, from primaFila to ultimaFila. The loop tests the last
// key before every round, so the default key it starts from must count as confirmed, and a key
// that does not confirm ends the drill and is returned.
Tasto ProvaLeFile()
{
    Tasto tasto;
    for (int fila = primaFila; fila <= ultimaFila && tasto.Confermato(); ++fila) {
        const std::string invito = "Prèmi un tasto qualsìasi "_it + DellaFila(fila);
        // The expected answer is a whole row, not a single key, so any key of that row will do.
        tasto = EsercizioTasto({Fila{fila}, invito}).tasto;
        // Esc is a key of the first row like the others.
        if (fila == primaFila && tasto.Annullato())
            tasto = {};
    }
    SegnaleErrore();
    return tasto;
}

Tasto ProvaEsc()
{
    // Esc is the expected key, and F1 is allowed to end the exercise as well. Whatever is not a
    // cancel therefore goes back to the caller as it is.
    Tasto tasto = EsercizioTasto({Esc, "Prova a prèmere il tasto: Esc."_it, TastiFine::F1}).tasto;
    if (!tasto.Annullato())
        return tasto;
    // A named object, so that the tone change is still in force while the praise is spoken.
    const CambiaTono tono(Tono::Normale);
    Parla("Bene, hai premuto Esc.");
    // Returning the Esc would make a correct answer look like an abandoned step.
    return {};
}

Tasto ProvaTastiFunzionali()
{
    // The same counter is spoken and cast back to a key code, so F1 to F12 must have consecutive
    // values in CodiceTasto; a gap would ask for a key that does not exist.
    for (int numero = Numero(F1); numero <= Numero(F12); ++numero) {
        Parla("Premi: F" + NumeroConSegno(numero) + '.');
        if (Tasto tasto = EsercizioTasto({static_cast<CodiceTasto>(numero)}).tasto; !tasto.Confermato())
            return tasto;
    }
    SegnaleErrore();
    return {};
}

// The drill gives no praise of its own: the answer to a correct F1 is a message telling where the
// pupil is, as the real key would do. Any other ending is returned without it.
Tasto ProvaF1()
{
    Tasto tasto =
        EsercizioTasto({.atteso = F1, .invito = "Prova a prèmere il tasto: F 1."_it, .lode = false}).tasto;
    if (tasto.Confermato())
        Messaggio("È in corso un'esercitazione per apprèndere l'impiego della tastiera."_it);
    return tasto;
}

// Works like ProvaF1, but the answer is a list of keys. The list is fixed text, so it has to be
// changed by hand when those keys change.
Tasto ProvaF2()
{
    Tasto tasto =
        EsercizioTasto({.atteso = F2, .invito = "Prova a prèmere il tasto F 2."_it, .lode = false}).tasto;
    if (tasto.Confermato())
        ElencaTasti("Esc: ritorno al passaggio precedente.\n"
                    "Control, Esc: interruzione esercitazioni.\n"
                    "F 1: rilettura.\n"
                    "F 2: lista tasti.");
    return tasto;
}

// Insert and Delete count as well, although the lesson later sets them apart from the movement
// keys, because here the pupil only has to find the block.
Tasto TrovaGruppoDiSei()
{
    return TrovaGruppo({Ins, Canc, Inizio, Fine, PaginaSopra, PaginaSotto});
}

Tasto TrovaGruppoDelleFrecce()
{
    return TrovaGruppo({Sinistra, Destra, Sopra, Sotto});
}

// Asks for the arrows in a fixed order, left, right, up, down. The name spoken and the key
// expected come from the same value, so they cannot differ. An empty key means that all four were
// done.
Tasto ProvaLeFrecce()
{
    for (const CodiceTasto freccia : {Sinistra, Destra, Sopra, Sotto}) {
        Parla("Premi il tasto: " + NomeTasto({freccia}));
        if (Tasto tasto = EsercizioTasto({freccia}).tasto; !tasto.Confermato())
            return tasto;
    }
    return {};
}

// F1 may end this exercise too, and then the state is not announced, since only a confirmed key
// leads to it.
Tasto ProvaStatoBlocchi()
{
    Tasto tasto = EsercizioTasto({.atteso = CtrlF7,
                                  .invito = "Prova a prèmere: Control, F 7."_it,
                                  .tastiFine = TastiFine::F1,
                                  .lode = false})
                      .tasto;
    if (tasto.Confermato())
        DiciStatoBlocchi();
    return tasto;
}

// Lets the pupil press the lock keys freely, but accepts a confirmation only after Control F7 has
// been used. Enter at the start brings the reminder; Control F7 then sets controllato and speaks
// the state, and the next Enter ends the exercise. F1 and a cancel end it at any time. Keys that
// are neither of these nor a confirmation get no answer here and the wait goes on.
Tasto UsaTastiDiStato()
{
    for (bool controllato = false;;) {
        Tasto tasto = LeggiComando(Comandi::Nessuno);
        if (tasto == F1 || tasto.Annullato() || (tasto.Confermato() && controllato))
            return tasto;
        if (tasto == CtrlF7) {
            controllato = true;
            DiciStatoBlocchi();
        } else if (tasto.Confermato()) {
            Parla("Non hai mai usato Control F 7. Vorrei che, prima di passare oltre, provassi a usarlo.");
        }
    }
}

} // namespace zelto::redazi
