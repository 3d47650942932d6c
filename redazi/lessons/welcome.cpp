/*
 * Receives the user at the start of the course. Accoglienza offers a newcomer the trial of the
 * voice and then the choice between course and program, and offers somebody who has already begun
 * the ways to resume. The instructions are spoken to people who may not know the keyboard yet, so
 * silence is treated as an answer too: it leads to slower guidance or to hearing things again.
 * Most waits go through TastoOFine, where `allEsc` decides whether Esc ends the program at once or
 * asks first. ParlaSenzaTasti and RegolaVoce speak protected lines and carry out the voice keys.
 */
#include "redazi/lessons/welcome.h"

#include "lib/frame/timing.h"
#include "lib/libasm/video.h"
#include "lib/menu/file_display.h"
#include "lib/menu/question.h"
#include "lib/screen/messages.h"
#include "lib/speech/signals.h"
#include "lib/speech/speak.h"
#include "redazi/course_menu.h"
#include "redazi/leaving.h"
#include "redazi/progress.h"
#include "redazi/substitutes.h"

#include <array>

namespace zelto::redazi {
namespace {

using enum CodiceTasto;

constexpr double secondiTraFrasi = 0.7;
constexpr double secondiTraTasti = 0.2;
constexpr double secondiPerAccettare = 12;
constexpr double secondiPerRegolare = 15;
// Waits before each hint at the choice of the course, growing so that a slow user is pressed less
// and less. With the last wait of 19 seconds they come to 65, speech not included, before
// everything is said again.
constexpr std::array secondiAiSuggerimenti{7, 10, 13, 16};
constexpr double secondiAllaRipetizione = 19;

constexpr std::string_view provaAPremerlo = "Pròva a prèmerlo."_it;

// Goes from single keys to combinations, and each combination uses keys already found: Control,
// Shift, F 5 and F 6 come first, then two together, then three. Enter is last because it ends the
// adjustment.
constexpr auto addestramento = std::to_array<ProvaTasto>({
    {"Il tasto: Còntrol, si trova nell'àngolo in basso a sinìstra della tastièra."_it, Modifier::Ctrl,
     provaAPremerlo},
    {"Il tasto: Maiùscolo, si trova sùbito sopra il tasto: Còntrol."_it, Modifier::RightShift,
     provaAPremerlo},
    {"Il tasto: F 5, si trova nella fila più in alto.\n"
     "Partèndo da sinìstra incontri un tasto, uno spazio vuòto, un gruppo di quattro tasti e un altro "
     "spazio.\n"
     "F 5 è il primo tasto dopo questo secòndo spazio."_it,
     F5, provaAPremerlo},
    {"Il tasto: F 6, si trova sùbito a destra di F 5."_it, F6, provaAPremerlo},
    {"Adèsso premi due tasti insième.\n"
     "Tieni abbassàto: Còntrol, con un dito; con un altro dài un colpetto su: F 5; poi lascia Còntrol."_it,
     CtrlF5, "Quésta manòvra provocherà la diminuziòne della velocità. Pròva."_it},
    {"Allo stesso modo, tieni abbassàto: Còntrol, e dài un colpetto su: F 6."_it, CtrlF6,
     "Quésta manòvra provocherà l'auménto della velocità. Pròva."_it},
    {"Adèsso i tasti sono tre. Tieni abbassàti: Còntrol, e: Maiùscolo, e dài un colpetto su: F 5."_it,
     CtrlMaiuscF5, "Quésta manòvra provocherà la diminuziòne del volùme. Pròva."_it},
    {"Tieni ancòra abbassàti: Còntrol, e: Maiùscolo, e dài un colpetto su: F 6."_it, CtrlMaiuscF6,
     "Quésta manòvra provocherà l'auménto del volùme. Pròva."_it},
    {"Resta il tasto: Invìo. Ne trovi uno nell'àngolo in basso a destra della tastièra."_it, Invio,
     provaAPremerlo},
});

// What Esc does before the course begins.
enum class AllEsc {
    Esce,
    Chiede, // at the choice of the course, where a plain terminal turns Ctrl+Esc into Esc
};

// Shared by all the waits of this file. Benvenuto sets it to Chiede just for the choice of the
// course and puts it back afterwards.
AllEsc allEsc = AllEsc::Esce;

// Until the course begins, Esc ends the program at any moment.
std::optional<Tasto> TastoOFine(double secondi, Comandi comandi = Comandi::Nessuno)
{
    std::optional<Tasto> tasto = TastoEntro(secondi, comandi);
    // In the Esce state the question is not asked at all, as the left side of the || already
    // decides. If the user chooses to stay, the Esc is still returned, and callers must expect it.
    if (tasto && tasto->Annullato() &&
        (allEsc == AllEsc::Esce || PoniDomanda({.testo = "Conférmi di voler uscire dal programma?"_it}).Si()))
        FineAlDos();
    return tasto;
}

// Carries out the keys for as long as they keep coming. Whether there was any. Where a `risposta` is asked
// for, the first key that is not the voice's ends the wait there instead, and is given in it.
bool RegolaConITasti(double secondiAlPrimo, double secondiAgliAltri, std::optional<Tasto>* risposta = nullptr)
{
    bool premuti = false;
    // The first wait may differ from the following ones, so a user tapping Control, F 5 several
    // times has each tap carried out before the speech goes on.
    while (const auto tasto = TastoOFine(premuti ? secondiAgliAltri : secondiAlPrimo)) {
        premuti = true;
        // RegolaVoce is called first, so its keys are carried out and never taken as the answer.
        // Without `risposta`, other keys are dropped and the loop goes on.
        if (!RegolaVoce(*tasto) && risposta != nullptr) {
            *risposta = tasto;
            break;
        }
    }
    return premuti;
}

// A line that a key cuts short is said again, in the new voice. Gives the key that answers the last line,
// typed once it has been said: the user was asked to wait for that.
std::optional<Tasto> ParlaIstruzione(std::string_view righe)
{
    const std::vector<std::string> linee = Dividi(righe, '\n');
    std::optional<Tasto> risposta;
    for (const std::string& riga : linee) {
        // With no waiting time this takes only keys typed while the line was being said. Any key
        // makes the line start again, even one that does not change the voice.
        do
            Parla(riga);
        while (RegolaConITasti(0, 0));
        // The last line is recognised by its address, not its text, so an equal line earlier on
        // would not be mistaken for it. The loop variable has to remain a reference for this to
        // work.
        RegolaConITasti(secondiTraFrasi, secondiTraTasti, &riga == &linee.back() ? &risposta : nullptr);
    }
    return risposta;
}

bool ChiedeDiRipetere(const std::optional<Tasto>& tasto)
{
    return tasto && (*tasto == F2 || *tasto == AltCarattere);
}

// Gives Enter, F2 or a tap of Alt typed as soon as they had been said.
std::optional<Tasto> DaiIstruzioni()
{
    std::optional<Tasto> tasto;
    do {
        // Keys left over from before would cut the first line short and make it start again.
        SvuotaTastiera();
        ModoInterruzione(Interruzione::OgniTasto);
        tasto = ParlaIstruzione(
            "Per diminuìre la velocità, prèmi insième: Còntrol, F 5.\n"
            "Per aumentàre la velocità, prèmi insième: Còntrol, F 6.\n"
            "Per diminuìre il volùme, prèmi insième: Còntrol, Maiùscolo, F 5.\n"
            "Per aumentàre il volùme, prèmi insième: Còntrol, Maiùscolo, F 6.\n"
            "Adèsso puòi eseguìre, più vòlte, quèsti comàndi, fino ad ottenère una voce che ti soddìsfa.\n"
            "A quèl punto, prèmi, per proseguìre, il tàsto: Invìo.\n"
            "Se hai bisògno di fàrti ripètere le istruziòni, prèmi il tàsto: F 2, oppùre "_it +
            TastiDaPremere(Modifier::Alt, "il tasto: Alt") + '.');
        if (!tasto)
            tasto = TastoOFine(0);
    } while (ChiedeDiRipetere(tasto));
    tasto = ParlaIstruzione("Se pénsi di non sapér fare quéllo che ti ho detto, férmati e non fare nulla per "
                            "quàlche secòndo."_it);
    // Any other key does nothing there, and the signal still tells that the wait has begun.
    if (!tasto || !(tasto->Confermato() || ChiedeDiRipetere(tasto))) {
        // Other keys are dropped so that GuidaLaRegolazione finds nothing and starts its own wait
        // of 15 seconds.
        tasto.reset();
        SegnaleErrore();
    }
    return tasto;
}

void Addestra()
{
    ModoInterruzione(Interruzione::OgniTasto);
    ParlaSenzaTasti("Adèsso ti farò fare la regolaziòne della voce dàndoti istruziòni più dettagliàte."_it);
    for (const auto& [righe, atteso, invito] : addestramento) {
        ModoInterruzione(Interruzione::OgniTasto);
        ParlaSenzaTasti(righe);
        // EsercizioTasto reads the keys without passing through TastoOFine, so the rule that Esc
        // ends the program has to be applied here.
        if (EsercizioTasto({atteso, invito}).tasto.Annullato())
            FineAlDos();
    }
    Parla("Adésso ti ripéto da capo tutte le istruziòni per regolàre la velocità e il volùme."_it);
}

void GuidaLaRegolazione()
{
    ModoInterruzione(Interruzione::OgniTasto);
    ParlaSenzaTasti(
        "Sto per dirti come dovrài fare per regolàre la velocità e il volùme.\n"
        "Se hai già una buòna conoscènza della tastièra, non dovrèsti avére difficoltà a fàrlo.\n"
        "Se invèce pénsi di non sapér fare quéllo che sto per dirti, férmati e non fare nulla per "
        "quàlche secòndo.\n"
        "Le istruziòni sono le seguènti:"_it);
    std::optional<Tasto> tasto = DaiIstruzioni();

    // Each round starts from the key given by the instructions or, failing that, from a new wait.
    // Enter accepts the voice. Silence brings the detailed training and then the instructions, F 2
    // or Alt the instructions alone. Any other key is tried as a voice command and the wait starts
    // afresh, so the user can go on adjusting without hurry.
    for (;;) {
        if (!tasto)
            tasto = TastoOFine(secondiPerRegolare);
        if (tasto && tasto->Confermato())
            return;
        if (!tasto)
            Addestra();
        // After Addestra `tasto` is still empty, so this test also holds and the instructions
        // follow, as its closing sentence has announced.
        if (!tasto || ChiedeDiRipetere(tasto))
            tasto = DaiIstruzioni();
        else {
            RegolaVoce(*tasto);
            tasto.reset();
        }
    }
}

void FaiProvareLaVoce()
{
    ModoInterruzione(Interruzione::OgniTasto);
    ParlaSenzaTasti(
        "Benvenùto.\n"
        "Questo progràmma si chiàma: ZELTO.\n"
        "Se non rièsci a sentìre bène la voce del sintetizzatòre, hai la possibilità di regolàrne la "
        "velocità e il volùme.\n"
        "Se la voce va bene così, prèmi, quando avrò finìto di parlàre, un tasto qualsìasi. Altriménti, "
        "se vuòi regolàrla, aspètta per quàlche secòndo, sènza fare niènte."_it);

    // A key typed once the voice has finished, as it asked, is the answer; the signal is for one who waits.
    std::optional<Tasto> tasto = TastoOFine(0, Comandi::Tutti);
    if (!tasto) {
        SegnaleErrore();
        // Silence here is the request to adjust the voice. Any key accepts it as it is, and
        // Control, Esc goes on to the main menu as well.
        tasto = TastoOFine(secondiPerAccettare, Comandi::Tutti);
    }
    if (!tasto)
        GuidaLaRegolazione();
    else if (*tasto == CtrlEsc)
        VaiAlMenuPrincipale();
}

std::string SuggerimentoAlt()
{
    // Without an Alt key the description of where to find it would mislead, so the substitute is
    // named instead.
    if (MancaIlTasto(Modifier::Alt))
        return "Se non hai capìto, premi "_it + TastiDaPremere(Modifier::Alt, {}) + ", per riascoltàre. "_it +
               std::string(doveSonoISostituti);
    return "Se non hai capìto, premi il tasto: Alt, per riascoltàre. Il tasto: Alt, è il secòndo da sinìstra "
           "nella fila più in basso della tastièra. Se hai una tastièra del tipo per Wìndows, il tasto: Alt, è "
           "il tèrzo da sinìstra, anziché il secòndo."_it;
}

// Nothing when the user seems lost.
std::optional<Tasto> ProponiIlCorso()
{
    PulisciArea();
    // The greeting cannot be cut short; from the next sentence on, any key may interrupt.
    ModoInterruzione(Interruzione::Mai);
    Parla("Di nuòvo, benvenùto."_it);
    Attendi(0.5);
    ModoInterruzione(Interruzione::OgniTasto);
    ParlaSenzaTasti(
        "Quésto progràmma si chiàma: ZELTO.\n"
        "Hai due possibilità:\n"
        "Prima possibilità: andare direttamente al programma vero e proprio.\n"
        "Seconda possibilità: svòlgere, adesso, delle esercitazioni che ti servirànno per imparare ad "
        "usare questo programma.\n"
        "Decìdi cosa vuoi fare.\n"
        "Se vuòi andare al programma, premerài, quando avrò finito di parlàre, "_it +
        TastiDaPremere(Tasto{CtrlEsc}, "i tasti: Control, Esc") +
        ".\n"
        "Altriménti, per passàre a svòlgere le esercitazioni, premerài un altro tasto qualsìasi."_it);
    // A key typed as soon as the choice seemed said, or over its last words, is the choice: only what a
    // key did not cut leaves the keyboard to be emptied.
    Parla("Decìdi e premi."_it);
    if (!ParlatoInterrotto())
        SvuotaTastiera();
    for (const int secondi : secondiAiSuggerimenti) {
        // The first key ends the waiting, whatever it is; Benvenuto decides what it means. A hint
        // is spoken only after a wait that brought nothing.
        if (auto tasto = TastoOFine(secondi, Comandi::SoloVelocita))
            return tasto;
        Parla(SuggerimentoAlt());
    }
    return TastoOFine(secondiAllaRipetizione, Comandi::SoloVelocita);
}

EsitoPasso Benvenuto()
{
    FaiProvareLaVoce();

    // Whoever stays after Esc hears the choice again.
    std::optional<Tasto> tasto;
    allEsc = AllEsc::Chiede;
    // Silence, a tap of Alt and an Esc followed by the wish to stay all repeat the proposal. After
    // the loop `tasto` is sure to hold a key, which the lines below rely on.
    while (!tasto || *tasto == AltCarattere || tasto->Annullato())
        tasto = ProponiIlCorso();
    allEsc = AllEsc::Esce;
    if (*tasto == CtrlEsc)
        VaiAlMenuPrincipale();

    ModoInterruzione(Interruzione::SoloEsc);
    // Recorded only once the user has chosen. OffertaDiRipresa reads corsoPrincipianti later to
    // word its greeting.
    progresso.passoMassimo = passo::benvenuto;
    progresso.corsoPrincipianti = true;
    return {*tasto};
}

std::string OffertaDiRipresa()
{
    // Chooses both the opening and the last paragraph, which must agree: a beginner is welcomed
    // back and offered the program itself, anybody else is offered a return to the main menu.
    const bool principiante = progresso.corsoPrincipianti;
    return (principiante ? "Bentornàto nel programma: ZELTO.\n"_it : "\n"_it) +
           "Hai già svolto alcùne delle esercitazioni per apprèndere l'impiego del programma.\n"
           "Adesso scègli cosa vuoi fare.\n"
           "Se vuoi continuàre lo svolgiménto delle esercitazioni, riprendèndo da dove l'avévi "
           "interrotto, devi prèmere un tasto qualsìasi, esclusi i pròssimi che ti dirò.\n"
           "Se vuoi riprèndere ripetèndo una delle esercitazioni che hai svolto, premi il tasto: F 5.\n"_it +
           (principiante
                ? "Se invece vuoi passàre al progràmma ZELTO vero e pròprio, riservàndoti di riprèndere "
                  "le esercitazioni in un altro momento, premi adesso "_it +
                      TastiDaPremere(Tasto{CtrlEsc}, "i tasti: Còntrol, Esc"_it) + '.'
                : "Se invece vuoi tornare al menù principale, premi "_it +
                      TastiDaPremere(Tasto{CtrlEsc}, "i tasti: Control, Esc") + '.');
}

EsitoPasso Bentornato()
{
    const std::string offerta = OffertaDiRipresa();
    const Tasto tasto = ParlaLezione(Elenco{offerta});
    // F 5 leads to a choice among the exercises and jumps to the step chosen there, leaving the
    // stored resume point out of it.
    if (tasto == F5)
        return VaiAlPasso(SceltaEsercitazione(passo::benvenuto, Momento::InCorso));
    if (tasto == CtrlEsc) {
        Parla("Ricòrda che potrai riprèndere queste esercitazioni sceglièndo la voce: esercitazioni, nel "
              "menù principale del programma."_it);
        VaiAlMenuPrincipale();
    }
    // Any ordinary key resumes at the stored step. Esc leaves passoCorso untouched and is handed
    // to the caller.
    if (!tasto.Annullato())
        progresso.passoCorso = progresso.passoRipresa;
    return {tasto};
}

} // namespace

EsitoPasso Accoglienza()
{
    PulisciArea();
    // Zero means that there is no step to resume, so the user is treated as new.
    return progresso.passoRipresa != 0 ? Bentornato() : Benvenuto();
}

void ParlaSenzaTasti(std::string_view righe)
{
    // Looked at once, on entry: if a key has already interrupted the speech, the whole text is
    // skipped, not just one line.
    if (statoInterruzione.esito == Interrotto::DaTasto)
        return;
    for (const std::string& riga : Dividi(righe, '\n')) {
        // A line is finished only when no key was typed during it. Otherwise it is printed and
        // spoken again from its beginning, after a warning, so that no instruction is lost.
        for (;;) {
            platform::Print(TestoVisibile(PreparaTesto(riga)) + aCapo);
            Parla(riga);
            const std::optional<Tasto> tasto = TastoOFine(0);
            if (!tasto)
                break;
            // Esc comes back only from someone who chose to stay.
            if (!tasto->Annullato())
                Messaggio("Aspètta! Non prèmere tasti méntre sto parlàndo."_it);
        }
        Attendi(secondiTraFrasi);
    }
}

// Tells whether the key was one of the four for the voice, so callers can treat the rest
// differently. F 5 lowers by one step and F 6 raises by one; Control alone acts on the speed,
// Control with Shift on the volume.
bool RegolaVoce(const Tasto& tasto)
{
    if (tasto == CtrlF5 || tasto == CtrlF6)
        CambiaVelocita(tasto == CtrlF5 ? -1 : 1);
    else if (tasto == CtrlMaiuscF5 || tasto == CtrlMaiuscF6)
        CambiaVolume(tasto == CtrlMaiuscF5 ? -1 : 1);
    else
        return false;
    return true;
}

} // namespace zelto::redazi
