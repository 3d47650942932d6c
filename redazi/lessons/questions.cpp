/*
 * Teaches the pupil to answer yes or no questions, in steps numbered from 80 to 91 that
 * LezioneDomande hands to SvolgiPasso. The early steps only imitate a question and read the keys
 * themselves, so that one key at a time can be practised; later ones put real questions through
 * Chiedi. A step ends with the key that closed it or with a jump to another step, and
 * progresso.passoCorso tells the dialogue and the last question where they stand. A wish to leave
 * altogether is recorded in the shared `consegna`.
 */
#include "lib/frame/hand_over.h"
#include "lib/frame/settings.h"
#include "lib/frame/timing.h"
#include "lib/menu/question.h"
#include "lib/speech/signals.h"
#include "lib/speech/speak.h"
#include "lib/speech/voice.h"
#include "redazi/lessons/lessons.h"
#include "redazi/progress.h"

#include <array>

namespace zelto::redazi {
namespace {

using enum CodiceTasto;

// Spoken by the pretended question of step 86 and by the real ones of steps 84, 88 and 89. The
// lesson says that the question is being repeated, so the wording has to stay the same in all of
// them.
constexpr std::string_view haiCapito = "Hai capìto come funziònano le domande?"_it;
constexpr std::string_view provaAltF2 = "Proviamo. Premi: Alt, F 2.";

EsitoDomanda Chiedi(std::string_view testo, std::vector<FunzioneLocale> funzioni)
{
    Tono1();
    EsitoDomanda esito =
        PoniDomanda({.testo = std::string(testo), .conEsc = true, .funzioniLocali = {std::move(funzioni)}});

    // A question takes Shift+Esc for a plain Esc, to which the last step answers by asking again.
    if (esito.tasto.Annullato() && StatoModificatori().Shift())
        consegna.uscitaTotale = true;
    return esito;
}

// These three only sound like a question: the lesson reads the keys itself.
void FingiDomanda(std::string_view testo)
{
    Parla(testo);
    // Only a beginner is told the answering keys here, whereas RipetiDomanda tells them to
    // everybody.
    if (Principiante())
        Parla("Rispondi: esse, per sì; enne, per no."_it);
}

void FingiPrimaDomanda()
{
    Tono1();
    Attendi(1);
    FingiDomanda("Ti piace lavorare con il compiùter?"_it);
}

void RipetiDomanda(std::string_view testo = "Ti piace lavorare con il compiùter?"_it)
{
    Tono1();
    Parla("Domanda: " + testo + " Rispondere: esse, per sì; enne, per no."_it);
}

Tasto FarsiRipetere()
{
    FingiPrimaDomanda();
    Attendi(1);
    Tono2();
    Parla("Per ora non rispòndere. Se non sei sicuro di aver capìto bene la domanda, puoi prèmere il "
          "tasto: F 1, per fàrtela ripètere. Prova a prèmerlo."_it);

    // Only F 1, the key being taught, and Esc get out of this loop. F 2 lists the keys and goes on
    // waiting, and other keys are refused with a reminder.
    for (;;) {
        Tasto tasto = LeggiComando(Comandi::Nessuno);
        switch (tasto.codice) {
        case F1:
            RipetiDomanda();
            Attendi(1);
            return tasto;
        case Esc:
            return tasto;
        case F2:
            ElencaTasti("Esc: uscita dal programma.\nF 1: ripete la domanda.\nF 2: lista tasti disponibili.");
            break;
        default:
            RifiutaTasto(tasto);
            Parla("Devi prèmere: F 1."_it);
        }
    }
}

Tasto RispondereNo()
{
    FingiPrimaDomanda();
    for (;;) {
        // Besides the expected N, F 1 also ends the wait, since the pupil has just learnt to have
        // the question repeated. It then loops back for the answer. The usual praise is turned off
        // because this step has a sentence of its own for the right key.
        Tasto tasto = EsercizioTasto({.atteso = 'N', .tastiFine = TastiFine::F1, .lode = false}).tasto;
        if (tasto == F1)
            RipetiDomanda();
        else if (tasto.Confermato())
            Parla("Bene, hai risposto che non ti piace lavorare con il compiùter."_it);
        if (tasto.Confermato() || tasto.Annullato())
            return tasto;
    }
}

EsitoDomanda ChiediNelDialogo(std::string_view testo)
{
    return Chiedi(testo, {{Tasto{Esc}, "Interruziòne esercitaziòni"_it}});
}

// A question with its destination, so that Proponi can offer ways out without knowing what they
// mean.
struct Proposta {
    std::string_view domanda;
    int passo; // where a yes leads
};

// After the first, the other two take turns until one is accepted.
EsitoPasso Proponi(const Proposta& prima, Proposta seconda, Proposta terza)
{
    // The swap runs after each refusal, once `proposta` has been taken from `seconda`. With A, B
    // and C as arguments, a pupil who keeps saying no hears A, B, C, B, C and so on; A does not
    // come back. The last two are passed by value because they are exchanged here.
    for (Proposta proposta = prima;; std::swap(seconda, terza)) {
        const EsitoDomanda esito = ChiediNelDialogo(proposta.domanda);
        if (esito.Si())
            return VaiAlPasso(proposta.passo);
        // Neither yes nor no means that the question was left with another key, which goes back to
        // the caller instead of counting as a refusal.
        if (!esito.No())
            return {esito.tasto};
        proposta = seconda;
    }
}

EsitoPasso DialogoSulleDomande()
{
    const int questo = progresso.passoCorso;
    // Relies on the steps being numbered without gaps: with passoCorso at 84, a yes leads to 85,
    // which must exist in `passi`.
    const Proposta proseguire{"Possiàmo proseguire?"_it, questo + 1};

    Parla("Adesso ti sarà posta una domanda, prova a rispondere."_it);
    Attendi(1);
    const EsitoDomanda esito = ChiediNelDialogo(haiCapito);
    // Both answers lead to three offers, with going on and starting the subject again among them.
    // They differ in the first: a yes is offered the next step, a no is offered the explanation
    // again. After a no, the third offer returns to `questo`, which is this dialogue and not the
    // start of the subject.
    if (esito.Si())
        return Proponi({"Hai detto che è tutto chiaro. Allora possiamo proseguire?"_it, proseguire.passo},
                       {"Vuoi ricominciare l'esercitazione sulle domande?", passo::domande}, proseguire);
    if (esito.No())
        return Proponi(
            {"Hai detto che non hai capìto le domande. Vuoi che te le rispieghi?"_it, passo::domande},
            proseguire, {"Vuoi ricominciare da capo?", questo});
    return {esito.tasto};
}

Tasto FarsiElencareITasti()
{
    Tono1();
    FingiDomanda(haiCapito);
    // The same pattern as FarsiRipetere with the parts exchanged: here F 2 completes the step,
    // while F 1 repeats the question and keeps waiting.
    for (;;) {
        Tasto tasto = LeggiComando(Comandi::Nessuno);
        switch (tasto.codice) {
        case F2:
            ElencaTasti("Esse: risponde di sì alla domanda.\n"
                        "Enne: risponde di no alla domanda.\n"
                        "Maiùscolo, F 2: Menù funzioni locali.\n"
                        "Alt, F 2: Lista tasti locali."_it);
            Attendi(1);
            return tasto;
        case Esc:
            return tasto;
        case F1:
            RipetiDomanda(haiCapito);
            break;
        default:
            RifiutaTasto(tasto);
            Tono2();
            Parla("Devi prèmere: F 2."_it);
        }
    }
}

// The last function leaves the question, with Esc.
EsitoDomanda ChiediConFunzioni(std::string_view ultima)
{
    return Chiedi(haiCapito, {{Tasto{F5}, "spièga cos'è una domanda"_it},
                              {Tasto{F6}, "spièga come si risponde a una domanda"_it},
                              {Tasto{F7}, "spièga come si ùsano i tasti durante una domanda"_it},
                              {Tasto{Esc}, ultima}});
}

Tasto ElencareLeFunzioni()
{
    // The request is given twice, as the opening of the script and beside the key it expects. Step
    // 88 has no introduction of its own for this reason.
    return SeguiCopione({provaAltF2, {{AltF2, provaAltF2}}, TastiFine::F1EF2},
                        [] { return ChiediConFunzioni("interruzione esercitazioni").tasto; });
}

std::string_view Spiegazione(CodiceTasto funzione)
{
    switch (funzione) {
    case F5:
        return "Una DOMANDA, consiste in una richiesta specifica da parte del compiùter, a cui l'utente "
               "deve rispondere di sì o di no."_it;
    case F6:
        return "A una domanda si può rispondere in due modi.\n"
               "Il più rapido è prèmere: esse, per dire di sì, oppure: enne, per dire di no.\n"
               "L'altro è usare i tasti: Sotto, e: Sopra, che pàssano dalla risposta Sì alla risposta No.\n"
               "Ogni volta, sentirai la risposta che hai raggiunto.\n"
               "Se è quella che vuoi dare, premi: Invìo;\n"
               "altrimenti premi ancora: Sotto, oppure: Sopra, in modo da cambiare risposta, e quindi "
               "premi: Invìo."_it;
    case F7:
        return "L'elenco delle combinazioni di tasti disponibili può essere ascoltato premendo il "
               "tasto: Alt, F 2. Anziché rispondere di sì o di no alla domanda, si può prèmere una "
               "delle combinazioni di tasti disponibili e si produrrà un determinato effetto."_it;
    // An empty text tells UsareLeFunzioni that the key has no explanation; it then asks the
    // question again without counting the key as a function tried.
    default:
        return {};
    }
}

Tasto UsareLeFunzioni()
{
    Attendi(1);
    // `provata` becomes true at the first explanation and stays so. If the pupil answers yes,
    // presses F 5 and answers yes again, the first answer brings a request to try the other keys,
    // the second ends the step. Esc ends it at any time.
    for (bool provata = false;;) {
        Tasto tasto = ChiediConFunzioni("interruziòne esercitaziòni."_it).tasto;
        Tono2();
        if (tasto.Annullato() || (tasto.Confermato() && provata))
            return tasto;

        if (tasto.Confermato()) {
            Parla(
                "Hai risposto alla domanda, ma vorrei farti provare a usare gli altri tasti "
                "disponibili, perciò ti ripeto la domanda. Ricòrdati l'uso dei tasti: F 2, e: Alt, F 2."_it);
        } else if (const std::string_view spiegazione = Spiegazione(tasto.codice); !spiegazione.empty()) {
            ParlaRighe(spiegazione);
            SegnaleErrore();
            provata = true;
        }
    }
}

EsitoPasso UltimaDomanda()
{
    const EsitoDomanda esito =
        Chiedi("Ti è tutto chiaro sulle domande?"_it, {{Tasto{Esc}, "interruzione esercitazioni"}});
    if (esito.Si())
        return {};
    // Only a yes finishes the lesson normally. A no goes back to the start of the subject, and
    // anything else, Esc included, repeats this same question.
    return VaiAlPasso(esito.No() ? passo::domande : progresso.passoCorso);
}

// Each row joins a step number to what is done there: a text followed by an exercise, a text
// alone, a lesson file, or a function that decides for itself where to go next. The numbers are
// referred to elsewhere, by passo::domande and by the sum in DialogoSulleDomande, so inserting or
// renumbering a row means checking those too.
const auto passi = std::to_array<Passo>({
    {80, Pratica{"Iniziàmo a imparare l'impiègo delle domande.\n"
                 "Supponiamo che il compiùter ti ponga la seguente domanda:"_it,
                 FarsiRipetere}},
    {81, Elenco{"Come hai sentito, il compiùter si aspetta una risposta che può essere sì o no.\n"
                "La risposta la puoi dare premendo: il tasto: esse, se vuoi rispondere di sì;\n"
                "altrimenti: il tasto: enne, se vuoi rispondere di no."_it}},
    {82, Pratica{"Facciamo una prova. Adesso ti verrà chiesto se ti piace lavorare con il compiùter, e tu "
                 "risponderai di no. Dovrai perciò prèmere il tasto: enne."_it,
                 RispondereNo}},
    {83, FileLezione{"DOMAND2"}},
    {84, DialogoSulleDomande},
    {85, FileLezione{"DOMAND4"}},
    {86, Pratica{"Proviàmo. Adesso ti ripeto la domanda, quindi tu, anziché rispondere, premi: F 2."_it,
                 FarsiElencareITasti}},

    {87, FileLezione{"DOMAND7"}},
    {88, Pratica{.esercizio = ElencareLeFunzioni}},
    {89,
     Pratica{"Hai sentito le funzioni locali di questa domanda.\n"
             "Le prime tre ti aiùtano a decìdere. I loro tasti sono: Maiùscolo, F 5; Maiùscolo, F 6; "
             "Maiùscolo, F 7.\n"
             "L'ultima, con il tasto Esc, fa lasciare la domanda senza rispóndere.\n"
             "Adesso prova, dopo la domanda, prima di rispondere sì o no, ad attivare una funzione locale, "
             "premendo il tasto corrispondente.\n"
             "Se non ricordi le funzioni, fàttele ripètere con: Alt, F 2.\n"
             "Se hai bisogno di altro aiuto, premi: F 2."_it,
             UsareLeFunzioni}},
    {90, FileLezione{"DOMAND9"}},
    {91, UltimaDomanda},
});

} // namespace

EsitoPasso LezioneDomande(int numero, const Tasto& precedente)
{
    return SvolgiPasso(passi, numero, precedente);
}

} // namespace zelto::redazi
