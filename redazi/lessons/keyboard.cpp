/*
 * Teaches the keyboard, from its rows to the lock keys, as one table of numbered steps.
 * LezioneTastiera passes the table, the wanted number and the previous key to the shared
 * SvolgiPasso and returns the outcome. Simple steps give their text, lesson file or expected key
 * in the table itself, while exercises that do more than wait for one key are routines from the
 * included headers. Nothing is remembered here between steps. The spoken texts refer to one
 * another, so the order of the rows is part of the lesson.
 */
#include "redazi/lessons/grid.h"
#include "redazi/lessons/key_drills.h"
#include "redazi/lessons/lessons.h"
#include "redazi/lessons/typing.h"

#include <array>

namespace zelto::redazi {
namespace {

using enum CodiceTasto;

// Shared prompt for steps 19, 20, 45, 47, 48, 58 and 64, whose text has just named the key and
// where it lies. It says only "try pressing it", so it suits a step whose explanation leaves no
// doubt about which key is meant.
constexpr std::string_view provaAPremerlo = "Prova a prèmerlo."_it;

// Steps run from 9 to 76 without a gap, and their subjects follow the eight kinds of key announced
// in step 11; texts that open a subject repeat its number. Moving a row can break its neighbours:
// 18 promises the next two steps, 59 and 65 ask for "the same key" as the row before, and 71
// announces Control F7 for itself and 72. Steps 38 and 44 call a routine directly, without a
// spoken introduction in the table. Key positions are described in words, so a changed expected
// key needs a changed text. Step 64 uses _car because its accented letter is not a plain character
// literal.
const auto passi = std::to_array<Passo>({
    {9,
     Elenco{
         "Questa è l'esercitazione sulla tastiera.\n"
         "I tasti sono disposti su 6 file orizzontali.\n"
         "La prima fila è quella più in alto, cioè la più lontana da te: uno spazio più largo la separa "
         "dalle altre.\n"
         "Scendendo verso di te incontri la seconda fila, la terza, la quarta, la quinta e infine la sesta.\n"
         "Nel prossimo passaggio ti farò provare le file, una per una."_it}},
    {10, Pratica{.esercizio = ProvaLeFile}},
    {11,
     Elenco{
         "I tasti non sèrvono tutti allo stesso scopo.\n"
         "Possiamo divìderli in otto tipi, che conoscerài uno alla volta:\n"
         "1, tasti alfanumèrici. 2, tasto Invìo. 3, tasto Esc. 4, tasti funzionali. 5, tasti di movimento. "
         "6, tasti di cancellazione. 7, tasti complementari. 8, tasti di stato."_it}},
    {12, FileLezione{"TAST03"}},

    {13, FileLezione{"TAST1"}},
    {14,
     Pratica{
         "Adesso prova liberamente a prèmere i tasti alfanumèrici. Ogni volta che ne premerài uno ti dirò "
         "qual è il carattere generato da quel tasto.\n"
         "Quando non ti dirò niente, ma ti farò sentire un segnale sonoro, vorrà dire che il tasto che hai "
         "premuto non è un tasto alfanumèrico.\n"
         "Prova più tasti, in modo da cominciare a impararne le posizioni.\n"
         "Quando ne avrai provati abbastanza e vorrai proseguire, dovrai prèmere, tre volte di séguito, la "
         "barra spaziatrice."_it,
         ScritturaLibera}},
    {15, Pratica{"Vediamo se conosci le posiziòni dei tasti alfabètici."_it, ComponiParola}},
    {16, Pratica{"Bène. Adésso proviàmo a scrìvere una fràse.\n"
                 "Dopo ogni paròla, ricòrdati di prèmere il tasto spàzio, cioè la barra spaziatrìce."_it,
                 ComponiFrase}},
    {17, Pratica{"Vediàmo se conòsci le posiziòni dei tasti numèrici.\n"
                 "Ti ricòrdo che si tròvano nella seconda fila della tastièra."_it,
                 ComponiNumero}},
    {18, Elenco{"Due lettere ti serviranno più spesso delle altre: la esse e la enne.\n"
                "Con queste due lettere si risponde alle domande del compiùter.\n"
                "Il tasto: esse, vuol dire: sì.\n"
                "Il tasto: enne, vuol dire: no.\n"
                "Conviene quindi saperli trovare senza esitare.\n"
                "Nei prossimi due passaggi li cercheremo insieme."_it}},
    {19,
     ProvaTasto{"Il tasto: esse, è il terzo tasto da sinistra della quarta fila."_it, 's', provaAPremerlo}},
    {20,
     ProvaTasto{"Il tasto: enne, è l'ottavo tasto da sinistra della quinta fila."_it, 'n', provaAPremerlo}},

    {21, ProvaTasto{"2, Adesso parliàmo del tasto Invìo.\n"
                    "Lo riconosci perché è alto il doppio degli altri: òccupa la terza e la quarta fila.\n"
                    "In entrambe è il quattordicèsimo tasto da sinistra.\n"
                    "Serve a confermare quello che hai scelto o scritto, e ad andare avanti."_it,
                    Invio, "Prova a prèmere il tasto: Invìo."_it}},
    {22,
     Pratica{"Quando scrivi qualcosa, il tasto Invìo dice al compiùter che hai finito.\n"
             "Prova a scrìvere, usando i tasti alfanumèrici, una parola o una frase qualsiasi, ad esempio il "
             "tuo nome.\n"
             "Se sbagli, non importa: in questo esercizio gli errori non si pòssono corrèggere.\n"
             "Quando hai finito di scrìvere, premi il tasto invìo."_it,
             ScriviConInvio}},

    {23, Pratica{"3, Parliàmo ora del tasto: Esc.\n"
                 "Lo conosci già: è il primo tasto da sinistra della prima fila.\n"
                 "Si trova facilmente, perché è staccato dai suoi vicini.\n"
                 "Nel programma serve ad abbandonare quello che stai facendo, e a tornare indietro.\n"
                 "Questa volta, però, non avrà alcun effetto."_it,
                 ProvaEsc}},

    {24, Pratica{"4, Adesso parliàmo dei tasti funzionali.\n"
                 "Sono dódici, e si tròvano nella prima fila, a destra del tasto Esc.\n"
                 "Non scrìvono niente: ognuno dà un comando. Si chiàmano F 1, F 2, F 3, e così via.\n"
                 "Prova a prèmerli tutti, in ordine, da F 1 fino a F 12."_it,
                 ProvaTastiFunzionali}},
    {25, Elenco{"Per trovare un tasto funzionale non occorre contarli tutti.\n"
                "Dopo ogni gruppo di quattro c'è un piccolo spazio vuoto, che puoi sentire con le dita.\n"
                "A destra dello spazio che segue il tasto Esc c'è: F 1.\n"
                "A destra dello spazio successivo c'è: F 5.\n"
                "A destra di quello ancora successivo c'è: F 9."_it}},
    {26, ProvaTasto{"Gli altri tasti funzionali si tròvano partendo da questi tre.\n"
                    "Per trovare F 6, cerca prima F 5, che è a destra del secondo spazio.\n"
                    "Poi spòstati di un tasto verso destra.\n"
                    "Prova a prèmere, ad esempio, il tasto: F 6."_it,
                    F6}},
    {27, Pratica{"Il còmpito dei tasti funzionali cambia secondo quello che stai facendo.\n"
                 "F 1 e F 2, però, hanno lo stesso còmpito in tutto il programma.\n"
                 "F 1 ti dice in quale punto del programma ti trovi.\n"
                 "Ricòrdatene, ogni volta che ti sembra di aver perso il filo."_it,
                 ProvaF1}},
    {28, Pratica{"F 2 ti elenca i tasti che puoi usare in quel momento, e ti dice a che cosa sèrvono."_it,
                 ProvaF2}},
    {29, Elenco{"Nella prima fila, a destra di F 12, ci sono ancora tre tasti.\n"
                "Da sinistra a destra, si chiàmano:\n"
                "Stampa schermo. Blocco Scorrimento. Pàusa.\n"
                "Ti capiterà raramente di usarli.\n"
                "Conviene però conóscerli, per non prèmerli senza volere."_it}},
    {30,
     ProvaTasto{"Il primo dei tre è il tasto: Stampa schermo.\n"
                "È nato per copiare sulla stampante quello che c'è sullo schermo.\n"
                "Su alcuni compiùter, se lo premi per errore e la stampante non è pronta, tutto si ferma per "
                "un po'.\n"
                "In quel caso basta aspettare.\n"
                "Qui, comunque, non avrà alcun effetto.\n"
                "Prova a prèmere il tasto: Stampa schermo."_it,
                stampaSchermo}},
    {31,
     ProvaTasto{
         "Sùbito a destra c'è il tasto: Blocco Scorrimento.\n"
         "È un tasto di stato: funziona come un interruttore, che una volta accende e una volta spegne.\n"
         "In questo programma attiva e disattiva un modo di lèggere i testi, chiamato: lettura complessa.\n"
         "Durante le esercitazioni la lettura non cambia, anche se tra poco te lo sentirai annunciare.\n"
         "Prova a prèmere il tasto: Blocco Scorrimento."_it,
         Modifier::ScrollLock}},
    {32, ProvaTasto{"L'ultimo tasto della prima fila è il tasto: Pàusa.\n"
                    "È nato per sospèndere il lavoro del compiùter.\n"
                    "Quando agisce, il compiùter resta fermo e in silenzio.\n"
                    "Può sembrare guasto, ma non lo è.\n"
                    "Per farlo ripartire basta prèmere un tasto qualsìasi.\n"
                    "Quel tasto serve solo a ripartire, e non ha altri effetti.\n"
                    "Qui puoi provarlo tranquillamente, perché non fermerà niente.\n"
                    "Prova a prèmere il tasto: Pàusa."_it,
                    pausa}},

    {33, Pratica{"5, Adesso parliàmo dei tasti di movimento.\n"
                 "A destra del tasto Invìo, dopo uno spazio vuoto, c'è un gruppo isolato di sei tasti.\n"
                 "Tre sono nella seconda fila, e tre nella terza.\n"
                 "Cerca questo gruppo, e premi uno qualsìasi dei suoi tasti."_it,
                 TrovaGruppoDiSei}},
    {34, Pratica{"Più in basso, sotto il gruppo di sei, c'è un altro gruppo isolato, di quattro tasti.\n"
                 "Uno è nella quinta fila, e tre sono nella sesta.\n"
                 "Cerca questo gruppo, e premi uno qualsìasi dei suoi tasti."_it,
                 TrovaGruppoDelleFrecce}},
    {35, Elenco{"Questi quattro tasti si chiàmano: tasti freccia.\n"
                "Sèrvono a spostarsi di un passo alla volta: una lettera, una riga, una voce di un elenco.\n"
                "Quello da solo, in alto, si chiama: Sopra.\n"
                "Gli altri tre, da sinistra a destra, si chiàmano: Sinistra, Sotto, Destra.\n"
                "Adesso te li farò provare."_it}},
    {36, Pratica{.esercizio = ProvaLeFrecce}},
    {37, FileLezione{"TAST53"}},
    {38, GrigliaFrecce},
    {39, ProvaTasto{"Torniamo al gruppo di sei tasti, a destra del tasto Invìo.\n"
                    "I due tasti di sinistra non sèrvono a spostarsi, e ne parleremo più avanti.\n"
                    "Quello in alto è: Inserimento, ed è un tasto di stato.\n"
                    "Quello in basso è: Cancellazione.\n"
                    "Gli altri quattro sono i tasti di movimento rapido.\n"
                    "A destra di Inserimento c'è il tasto che chiameremo: Inìzio.\n"
                    "Porta all'inìzio di qualcosa: ad esempio, di una riga."_it,
                    Inizio, "Prova a prèmere il tasto: Inìzio."_it}},
    {40, ProvaTasto{"Sotto il tasto Inìzio c'è il tasto: Fine.\n"
                    "Fa il contrario: porta alla fine, ad esempio di una riga."_it,
                    Fine, "Prova a prèmere il tasto: Fine."_it}},
    {41, ProvaTasto{"A destra del tasto Inìzio c'è il tasto: Pàgina sopra.\n"
                    "Porta alla pagina precedente.\n"
                    "Più in generale, fa fare un lungo salto verso l'alto, cioè all'indietro."_it,
                    PaginaSopra, "Prova a prèmere il tasto: Pàgina sopra."_it}},
    {42, ProvaTasto{"Sotto il tasto Pàgina sopra c'è il tasto: Pàgina sotto.\n"
                    "Porta alla pagina successiva.\n"
                    "Più in generale, fa fare un lungo salto verso il basso, cioè in avanti."_it,
                    PaginaSotto, "Prova a prèmere il tasto: Pàgina sotto."_it}},
    {43, FileLezione{"TASTI59"}},
    {44, GrigliaMovimentoRapido},
    {45, ProvaTasto{"C'è ancora un tasto di movimento, lontano dagli altri.\n"
                    "Si chiama: Tabulaziòne.\n"
                    "È il primo tasto da sinistra della terza fila."_it,
                    Tab, provaAPremerlo}},
    {46,
     Elenco{"Il tasto Tabulaziòne viene dalle macchine per scrìvere, dove fa saltare alla colonna successiva "
            "di una tabella.\n"
            "In questo programma ha anche altri còmpiti.\n"
            "Quando potrai usarlo, lo sentirai nominare negli elenchi dei tasti."_it}},

    {47,
     ProvaTasto{
         "6, E ora parliàmo dei tasti di cancellazione.\n"
         "Sono due. Il primo si chiama: Cancellazione, o più brevemente: canch.\n"
         "È il quindicèsimo da sinistra della terza fila, cioè il primo a destra di uno spazio vuoto."_it,
         Canc, provaAPremerlo}},
    {48,
     ProvaTasto{
         "Il secondo si chiama: beckspèis. È il quattordicèsimo da sinistra della seconda fila, cioè il "
         "primo a sinistra di uno spazio vuoto."_it,
         Backspace, provaAPremerlo}},
    {49,
     Elenco{"Tutti e due questi tasti cancèllano un carattere.\n"
            "Canch cancella il carattere su cui si trova il cursore, cioè il punto del testo in cui sei.\n"
            "Beckspèis cancella invece il carattere precedente: mentre scrivi, è l'ultimo che hai scritto.\n"
            "Nel prossimo passaggio ti eserciterai con beckspèis."_it}},
    {50,
     Pratica{
         "Adesso, per comprèndere meglio la funzione del tasto beckspèis, facciamo un esercizio.\n"
         "Prova a scrìvere, usando i tasti alfanumèrici, una parola o una frase qualsiasi, ad esempio il "
         "tuo nome.\n"
         "Se sbagli un tasto, premi beckspèis e l'ultimo carattere scritto sarà cancellato. Quindi potrai "
         "scrìvere il carattere corretto.\n"
         "Ovviamente, per dare senso all'esercizio, qualche volta devi sbagliare, o almeno fìngere di "
         "sbagliare.\n"
         "Quando hai finito di scrìvere, premi il tasto invìo."_it,
         ScriviConBackspace}},

    {51, Elenco{"7, Parliàmo ora dei tasti complementari.\n"
                "Si chiàmano così perché, di regola, agìscono soltanto insieme a un altro tasto.\n"
                "Questi tasti sono tre: 1, tasto Maiùscolo. 2, tasto Control. 3, tasto Alt."_it}},
    {52, ProvaTasto{"Il tasto Maiùscolo è il primo da sinistra della quinta fila."_it, Modifier::RightShift,
                    "Prova a prèmere il tasto: Maiùscolo."_it}},
    {53, ProvaTasto{"Il tasto Còntrol è il primo da sinistra della sesta fila."_it, Modifier::Ctrl,
                    "Prova a prèmere il tasto: Còntrol."_it}},
    {54,
     ProvaTasto{
         "Il tasto Alt è il secondo da sinistra della sesta fila, o il terzo se la tua tastiera ha il tasto "
         "Wìndows."_it,
         Modifier::Alt, "Prova a prèmere il tasto: Alt."_it}},
    {55,
     ProvaTasto{"Un tasto complementare, premuto insieme a un altro tasto, forma una combinazione.\n"
                "Quando ti dico, ad esempio: Còntrol, F 5, devi prèmere Còntrol e tenerlo premuto.\n"
                "Senza lasciarlo, dài un colpetto su F 5.\n"
                "Alla fine, lascia tutti e due i tasti. Questa combinazione rallenta un poco la mia voce."_it,
                CtrlF5, "Prova a prèmere: Còntrol, F 5."_it}},
    {56, Elenco{"I tasti complementari moltìplicano le funzioni della tastiera.\n"
                "Ogni tasto vale per quattro: da solo, con Maiùscolo, con Còntrol, e con Alt.\n"
                "Ad esempio, il tasto di una lettera, premuto da solo, scrive la lettera minùscola.\n"
                "Premuto con Maiùscolo, scrive la lettera maiùscola.\n"
                "Succede il contrario quando è attivo il Blocco maiùscole, di cui parleremo tra poco."_it}},
    {57, Elenco{"Il tasto Maiùscolo non serve solo per le lettere.\n"
                "Anche i tasti dei numeri e della punteggiatura hanno un secondo carattere.\n"
                "Lo ottieni premèndoli insieme a Maiùscolo.\n"
                "Ad esempio, il tasto del numero 1, con Maiùscolo, scrive il punto esclamativo.\n"
                "Facciamo una prova con un altro tasto."_it}},
    {58, ProvaTasto{"Il dècimo tasto della quinta fila, sùbito a destra della emme, è la vìrgola."_it, ',',
                    provaAPremerlo}},
    {59,
     ProvaTasto{"Adesso premi lo stesso tasto insieme al tasto Maiùscolo: otterrai il punto e vìrgola."_it,
                ';'}},
    {60, Elenco{"Maiùscolo, Còntrol e Alt hanno ciascuno un gemello, nella parte destra della tastiera.\n"
                "Di sòlito non c'è differenza tra il tasto di sinistra e quello di destra.\n"
                "Puoi usare quello che ti è più còmodo.\n"
                "Adesso cerchiamo i tre tasti di destra."_it}},
    {61,
     ProvaTasto{
         "Il Maiùscolo destro è il tredicèsimo tasto della quinta fila, cioè il primo a sinistra di uno "
         "spazio vuoto.\n"
         "Lo riconosci anche perché è un po' più largo degli altri."_it,
         Modifier::RightShift, "Prova a prèmere il tasto: Maiùscolo destro."_it}},
    {62,
     ProvaTasto{
         "Il Còntrol destro è sotto il Maiùscolo destro: senza contare i tasti per Wìndows, è il quinto "
         "della sesta fila."_it,
         Modifier::Ctrl, "Prova a prèmere il tasto: Còntrol destro."_it}},
    {63,
     ProvaTasto{
         "L'Alt destro è sùbito a destra della barra spaziatrice: senza contare i tasti per Wìndows, è il "
         "quarto della sesta fila."_it,
         Modifier::Alt, "Prova a prèmere il tasto: Alt destro."_it}},
    {64,
     ProvaTasto{
         "Tra i due tasti Alt, una differenza c'è.\n"
         "Alcuni tasti scrìvono un terzo carattere se li premi con Alt destro; con Alt sinistro non "
         "scrìvono niente.\n"
         "Uno di questi è il tasto: o accento grave.\n"
         "È l'undicèsimo da sinistra della quarta fila, sùbito a destra della elle. Cominciamo da questo "
         "tasto, da solo."_it,
         "ò"_car, provaAPremerlo}},
    {65, ProvaTasto{"Adesso premi lo stesso tasto insieme al tasto Alt destro.\n"
                    "Otterrai il carattere: chiòcciola."_it,
                    '@'}},

    {66, Elenco{"8, Parliàmo ora dei tasti di stato.\n"
                "Sono quattro:\n"
                "Blocco maiùscole, Tastierino numèrico, Blocco scorrimento, Inserimento.\n"
                "Ognuno ha due stati, come un interruttore: attivato, e disattivato.\n"
                "Ogni volta che lo premi, passa da uno stato all'altro.\n"
                "Il nuovo stato rimane, finché non premi di nuovo quel tasto."_it}},
    {67, ProvaTasto{"Il Blocco maiùscole è il primo tasto da sinistra della quarta fila."_it,
                    Modifier::CapsLock, "Prova a prèmere il tasto: blocco maiùscole."_it}},
    {68, ProvaTasto{"Il tasto del Tastierino numèrico è il quarto da destra della seconda fila."_it,
                    Modifier::NumLock, "Prova a prèmere il tasto del tastierino numèrico."_it}},
    {69,
     ProvaTasto{
         "Il Blocco scorrimento, che hai già incontrato, è il quindicèsimo da sinistra della prima fila."_it,
         Modifier::ScrollLock, "Prova a prèmere il tasto: blocco scorrimento."_it}},
    {70,
     ProvaTasto{
         "Il tasto Inserimento è il quindicèsimo da sinistra della seconda fila, cioè il primo a destra di "
         "uno spazio vuoto."_it,
         Modifier::Insert, "Prova a prèmere il tasto: inserimento."_it}},
    {71,
     Pratica{
         "In qualsìasi punto del programma puoi farti dire quali tasti di blocco sono attivati.\n"
         "Fuori dalle esercitazioni lo chiederai con: Alt, F 7. In questo esercizio e nel prossimo, invece, "
         "con: Control, F 7."_it,
         ProvaStatoBlocchi}},
    {72,
     Pratica{
         "Adesso prova a prèmere a tuo piacimento i tasti: Blocco maiùscole, Tastierino numèrico, Blocco "
         "scorrimento, Inserimento.\n"
         "Poi controlla, premendo: Control, F 7, il loro stato.\n"
         "Quando premi Blocco scorrimento, lo sentirai annunciare come: Lettura complessa.\n"
         "Quando riterrai di aver compreso il meccanismo e di voler passare oltre, premi il tasto: invìo."_it,
         UsaTastiDiStato}},
    {73, FileLezione{"TAST87"}},
    {74, Elenco{"Attenzione: attivare il Blocco maiùscole non è come tenere premuto il tasto Maiùscolo.\n"
                "Maiùscolo cambia anche i tasti che non sono lettere.\n"
                "Ad esempio: Maiùscolo, F 1, è un comando diverso da: F 1.\n"
                "Il Blocco maiùscole, invece, cambia soltanto le lettere."_it}},
    {75, FileLezione{"TAST89"}},
    {76, Elenco{"Qui termina l'esercitazione sulla tastiera.\n"
                "Le prossime esercitazioni ti insegneranno a usare il programma."_it}},
});

} // namespace

// Gives one step of the keyboard course. The number is the one written in the table, not an index:
// step 9 is the first row and 76 the last, so a caller has to choose this routine for numbers in
// that range. The previous key is handed on without being looked at here.
EsitoPasso LezioneTastiera(int numero, const Tasto& precedente)
{
    // The result goes back as it is, including any next step a routine has asked for; unlike
    // LezioneIntroduttiva, no key is given a special meaning here. The name passi refers to this
    // file's own table, since each lesson file has one in its anonymous namespace.
    return SvolgiPasso(passi, numero, precedente);
}

} // namespace zelto::redazi
