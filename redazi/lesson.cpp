/*
 * Reads a lesson aloud and reduces whatever ends it to one key. Leggi shows the text and recovers
 * the key that cut it short; if there was none, AttendiConInvito prompts until one comes.
 * ParlaLezione repeats both for as long as the answer is Alt. The timed waits go through
 * TastoEntro, and a request to leave the program reaches them as Esc.
 */
#include "redazi/lesson.h"

#include "lib/frame/hand_over.h"
#include "lib/input/long_job.h"
#include "lib/menu/file_display.h"
#include "lib/screen/messages.h"
#include "lib/speech/names.h"
#include "lib/speech/speak.h"

namespace zelto::redazi {
namespace {

using enum CodiceTasto;

constexpr double secondiAlPrimoInvito = 2;
constexpr double secondiTraInviti = 12;
// The waits are 2 seconds before the first prompt, then 14, 16, 18 and so on after each one.
constexpr double secondiInPiuPerInvito = 2;

std::optional<Tasto> TastoSenzaAttesa(Comandi comandi)
{
    // Stands in for a key, so that a wait ends without the pupil pressing anything more.
    if (consegna.uscitaTotale)
        return Tasto{Esc};
    return ComandoPronto(comandi);
}

// The display has used up the key that stopped it, and the modifiers have moved on since.
void RestituisciTasto()
{
    // Emptied first, so that no later key stands before the one given back.
    SvuotaTastiera();
    platform::GiveBackKey();
}

Tasto AttendiConInvito()
{
    SvuotaTastiera();
    ModoInterruzione(Interruzione::OgniTasto);
    std::optional<Tasto> tasto = TastoEntro(secondiAlPrimoInvito);
    for (int inviti = 1; !tasto; ++inviti) {
        Parla("Premi: Alt, per riascoltàre, o un altro tasto per continuare."_it);
        tasto = TastoEntro(secondiTraInviti + secondiInPiuPerInvito * inviti);
    }
    // The mode outlives this function, so it must be put back once any key no longer interrupts.
    ModoInterruzione(Interruzione::SoloEsc);
    return *tasto;
}

// Gives the key that interrupted the reading.
std::optional<Tasto> Leggi(const Lezione& lezione, bool interrompibile)
{
    ModoInterruzione(interrompibile ? Interruzione::OgniTasto : Interruzione::SoloEsc);
    // Compared after the reading: if speech was cut but the count is still the same, no key was
    // read and a lone tap did it.
    const unsigned tastiPrima = TastiLetti();
    if (const auto* elencoLezione = std::get_if<Elenco>(&lezione))
        MostraRighe(Dividi(elencoLezione->righe, '\n'), TipoLista::Testo);
    else
        MostraFile("\\ZELTO\\GUIDA\\" + std::get<FileLezione>(lezione).nome + ".ESE", Tono::Lettura,
                   interrompibile ? Uscita::OgniTasto : Uscita::SoloEsc);
    if (!ParlatoInterrotto())
        return std::nullopt;

    // A lone tap cannot be given back: in its place would come the key before it, which is often Esc.
    if (TastiLetti() == tastiPrima) {
        SvuotaTastiera();
        return AltDaSolo();
    }
    RestituisciTasto();
    // May still be empty, and ParlaLezione then carries on as if the reading had reached its end.
    return TastoSenzaAttesa(Comandi::SoloVelocita);
}

// These keys cut the reading but do not end the lesson: ParlaLezione goes on to the wait, or to
// the exercise, as if nothing had been pressed.
bool TastoDellaVoce(const Tasto& tasto)
{
    return tasto == CtrlF5 || tasto == CtrlF6 || tasto == CtrlMaiuscF5 || tasto == CtrlMaiuscF6;
}

} // namespace

Tasto ParlaLezione(const Lezione& lezione, Ascolto ascolto)
{
    Tasto tasto;
    do {
        const std::optional<Tasto> interruzione = Leggi(lezione, ascolto == Ascolto::Interrompibile);
        if (interruzione && !TastoDellaVoce(*interruzione))
            tasto = *interruzione;
        else
            tasto = ascolto == Ascolto::SenzaAttesa ? Tasto{} : AttendiConInvito();
    } while (tasto == AltCarattere);
    return tasto;
}

void ParlaRighe(std::string_view righe)
{
    for (const std::string& riga : Dividi(righe, '\n'))
        Parla(riga);
}

void ElencaTasti(std::string_view righe)
{
    MostraRighe(Dividi(righe, '\n'), TipoLista::Etichette);
}

void RifiutaTasto(const Tasto& tasto)
{
    MessaggioErrore("Errore. Il tasto che hai premuto è: "_it + NomeTasto(tasto) + '.');
}

std::optional<Tasto> TastoEntro(double secondi, Comandi comandi)
{
    // Fixed once, so events that yield no key do not lengthen the wait.
    const platform::Instant scadenza = platform::Now() + platform::Seconds(secondi);
    // Looks before it waits: a key already there is taken even with no time left.
    std::optional<Tasto> tasto = TastoSenzaAttesa(comandi);
    while (!tasto && platform::Wait({.deadline = scadenza}) == platform::Wake::Input)
        tasto = TastoSenzaAttesa(comandi);
    return tasto;
}

bool Interrompe(const Tasto& tasto)
{
    return tasto == Esc || tasto == CtrlEsc;
}

} // namespace zelto::redazi
