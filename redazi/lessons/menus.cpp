/*
 * Teaches the use of menus, from confirming a proposed entry to marking several at once.
 * LezioneMenu runs one numbered step from a table, in which explanations alternate with practice
 * in menus of sounds, names and sound types. Guided steps list the keys the pupil must press in
 * order, while free practice goes through small routines that supply the practice menus with their
 * arguments or reduce their result to a key. CercaIlNome is the only step here that judges the
 * entry chosen and may send the course to another step.
 */
#include "lib/menu/menu_file.h"
#include "lib/menu/search.h"
#include "lib/speech/speak.h"
#include "redazi/lessons/lessons.h"
#include "redazi/lessons/practice_menus.h"
#include "redazi/progress.h"
#include "redazi/substitutes.h"

#include <array>

namespace zelto::redazi {
namespace {

using enum CodiceTasto;

// MENU26.ESE asks for it, and NOMI.MNU holds it.
constexpr std::string_view nomeDaCercare = "Mauro";

// Steps 107 and 121 need an exercise that takes no arguments, so this routine fixes the entry the
// sound menu starts from. Step 94 names the same entry, Rimbalzi, as the one the menu proposes.
Tasto EffettiDalPrimo()
{
    return EsercizioEffetti(Effetto::Rimbalzi);
}

// The same menu started from another entry, for step 99. It follows the lesson in which the pupil
// went down once and confirmed.
Tasto EffettiDalSecondo()
{
    return EsercizioEffetti(Effetto::Caduta);
}

// Any name will do in step 117, so the chosen entry is dropped and only the key that closed the
// menu is kept. CercaIlNome uses the same menu but looks at the entry too.
Tasto ScegliUnNome()
{
    return EsercizioNomi().tasto;
}

// Here the pupil must find one given name. It returns the closing key when that name is chosen or
// the menu is cancelled, and otherwise asks for a different step, so the search is explained again
// rather than counted as done.
EsitoPasso CercaIlNome()
{
    // Comes before the menu is opened, because EsercizioNomi returns only when the pupil has
    // finished with it.
    SuggerisciSequenza();
    const EsitoMenu esito = EsercizioNomi();
    // The cancel is tested first, so leaving the menu is not answered as a wrong choice. Accents
    // are removed before comparing, because menu texts may carry them to guide the voice while
    // nomeDaCercare is written without: an entry spelled "Màuro" would still match "Mauro".
    if (esito.tasto.Annullato() || SenzaAccenti(esito.voce.testo) == nomeDaCercare)
        return {esito.tasto};
    // The name is inserted from the same constant used in the comparison, so the message follows
    // when the constant changes. The lesson file and the name menu have to be changed along with
    // it.
    Parla("Il nome che hai scèlto non è "_it + nomeDaCercare +
          ". Forse non hai capìto bene, te lo rispiego."_it);
    // The closing key is not passed on: what counts now is the step to go to, and the pupil hears
    // the explanation before trying again.
    return VaiAlPasso(passo::ricercaPerNome);
}

// A guided visit with a single move: the pupil enters the menu and presses F1.
Tasto ScopriSelezioneEstesa()
{
    Tasto tasto = EsercizioTipiSuono({"Ora rientriàmo nel menù, prova a prèmere: F 1."_it, {{F1}}});
    // The words "this answer" refer to what the menu has just said on F1, so the comment must
    // follow at once and is left out when the exercise was not confirmed.
    if (tasto.Confermato())
        Parla("Questa risposta, ci fa capìre che questo menù consènte di selezionàre più di una voce "
              "contemporaneamente. Dobbiàmo ora imparare come si fa."_it);
    return tasto;
}

// Reads out the keys for extended selection from a menu file, starting at the first entry. It is
// opened as a list of keys, so which entry the pupil stops on has no meaning and only the closing
// key is returned. Step 131 tells the pupil that listening is enough.
Tasto TastiSelezioneEstesa()
{
    return MenuDaFile("SELEXTMN", {.titolo = "tasti per la selezione estesa nel menù"_it,
                                   .scelta = 1,
                                   .modo = ModoMenu::Lista,
                                   .tipo = TipoLista::Tasti})
        .tasto;
}

// Shortens the rows that guide the pupil through the sound effects menu: they give only the
// opening sentence, which may be empty, and the moves. The vector is taken by value and moved into
// the result, so the list built in the row is not copied again. Step 129 builds its MenuGuidato in
// full because it uses the menu of sound types.
MenuGuidato Effetti(std::string_view premessa, std::vector<Mossa> mosse)
{
    return {EsercizioMenuEffetti, {premessa, std::move(mosse)}};
}

// Steps run from 92 to 133 without a gap. In guided rows a move is a key with an optional prompt,
// and one prompt may cover several moves: in step 105 the text given with Sotto also announces the
// F4 after it. The moves depend on the order of the menu entries. Step 109 goes down six times to
// reach the last entry, so from the first one it needs seven, and step 129 expects Prolungato one
// below the start and Intermittente two further down. Adding, removing or reordering entries means
// correcting these rows and their texts.
const auto passi = std::to_array<Passo>({
    {92, FileLezione{"MENU0"}},
    {93, FileLezione{"MENU1"}},
    {94,
     Effetti(
         "",
         {{Invio,
           "Se vuoi senz'altro accettare la voce che il compiùter ti ha proposto, cioè la voce: Rimbalzi, "
           "devi confermarla premendo il tasto: Invìo. Il programma proseguirà svolgèndo la particolare "
           "azione conseguente alla tua scèlta, cioè ti farà sentire un effetto sonoro che ricòrda una "
           "serie di rimbalzi. Premi il tasto: Invìo."_it}})},
    {95, FileLezione{"MENU3"}},
    {96, FileLezione{"MENU4"}},
    {97, Effetti("", {{Sotto}, {Invio}})},
    {98, FileLezione{"MENU6"}},
    {99, Pratica{.esercizio = EffettiDalSecondo}},
    {100, FileLezione{"MENU8"}},
    {101, Pratica{.esercizio = QuizEffetti}},
    {102, FileLezione{"MENU10"}},
    {103, Effetti("Facciamo una prova. Adesso ti faccio rientrare nel menù, e proverai a prèmere: F 1."_it,
                  {{F1}})},
    {104, Elenco{"Le voci di un menù sono brevi, perché tu possa scórrerle in fretta.\n"
                 "A volte, però, una o due parole non bàstano a capire che cosa fa una voce.\n"
                 "In quel caso, quando sei su quella voce, premi il tasto: F 4.\n"
                 "Ne sentirai una descrizione più lunga."_it}},
    {105,
     Effetti("Facciamo una prova. Adesso ti faccio rientrare nel menù, e proverai a prèmere: F 4."_it,
             {{F4}, {Sotto, "Ora prova a passàre alla voce successìva, e poi a prèmere: F 4."_it}, {F4}})},
    {106,
     Elenco{"Quando entri in un menù che non conosci, puoi esplorarlo così: scendi di una voce alla volta, e "
            "su ognuna premi F 4.\n"
            "Nel prossimo passaggio potrai esercitarti liberamente, con il sòlito menù.\n"
            "Prova soprattutto il tasto F 4.\n"
            "Quando penserai di aver afferrato bene il meccanismo, potrai eseguire l'ultima voce, cioè: "
            "Proseguire."_it}},
    {107, Pratica{.esercizio = EffettiDalPrimo}},
    {108, Elenco{"Se vuoi la descrizione di tutte le voci, prèmere ogni volta F 4 è scòmodo.\n"
                 "C'è un modo più rapido: il tasto F 10.\n"
                 "F 10 attiva la: lettùra dettàgli.\n"
                 "Da quel momento, a ogni spostamento sentirai la voce, e sùbito dopo la sua descrizione.\n"
                 "Per disattivare la lettùra dettàgli, premi di nuovo F 10.\n"
                 "Si disattiva anche da sola, quando esci dal menù."_it}},
    {109,
     Effetti(
         "Proviàmo. Appéna rientriàmo nel menù, premi: F 10. Poi, col tasto: Sotto, esplòra tutte le voci "
         "fino all'ùltima."_it,
         {{F10},
          {Sotto},
          {Sotto},
          {Sotto},
          {Sotto},
          {Sotto},
          {Sotto},
          {Invio, "Adesso premi: Invìo, per proseguìre"_it}})},
    {110, FileLezione{"MENU18"}},
    {111, Effetti("", {{PaginaSotto, "Premi: Pagina sotto, per andare all'ùltima voce."_it},
                       {Sopra, "Premi: Sopra, per risalìre alla penùltima voce."_it},
                       {Invio, "Adesso premi: Invìo, per confermàrla."_it}})},
    {112, FileLezione{"MENU20"}},
    {113,
     Effetti(
         "Adesso rientrerài nel sòlito menù. Quindi premi il tasto: 4, e ti troverài alla quarta voce."_it,
         {{'4'}, {Invio, "Ora puoi prèmere: Invìo, per confermarla."_it}})},
    {114, FileLezione{"MENU14"}},
    {115, Effetti("", {{'C', "Premi la C"},
                       {'C', "Premi la C"},
                       {'C', "Premi la C"},
                       {'R', "Premi la R"},
                       {'P', "Premi la P"},
                       {Invio, "Premi: Invìo, per proseguire"_it}})},
    {116,
     Elenco{
         "Cercare con la lettera iniziale è còmodo, quando le voci sono poche.\n"
         "Lo è molto meno, quando tante voci comìnciano con la stessa lettera.\n"
         "Te ne accorgerai nel prossimo menù, che contiene molti nomi di persona.\n"
         "Cercane uno, ad esempio il tuo, e confèrmalo con Invìo. Se il tuo non c'è, scégline un altro."_it}},
    {117, Pratica{.esercizio = ScegliUnNome}},
    {118, FileLezione{"MENU26"}},
    {119, CercaIlNome},
    {120,
     Elenco{"Adesso conosci tutto quello che è indispensabile per usare un menù.\n"
            "Non occorre che tu ricordi ogni tasto a memoria.\n"
            "In qualsìasi menù, F 2 ti elenca i tasti che puoi usare.\n"
            "Alcuni di quei tasti lèggono a loro volta altri elenchi.\n"
            "F 3, ad esempio, elenca i tasti per muòversi nel menù.\n"
            "Tra poco potrai provarli; quando avrai finito, scegli come sempre la voce: Proseguire."_it}},
    {121,
     Pratica{
         "Fai una prova. Adesso entriamo di nuovo nel menù degli effetti sonori, quindi prova a prèmere F "
         "2, e quindi prova a usare, uno per uno, i tasti che ti vengono elencati.\n"
         "Naturalmente, non usare sùbito il tasto Esc, altrimenti esci subito dal menù."_it,
         EffettiDalPrimo}},

    {122, Elenco{"Finora, in ogni menù, hai scelto una voce sola.\n"
                 "Spesso, però, un menù permette di scéglierne più di una nello stesso momento.\n"
                 "In un elenco di testi, ad esempio, potresti volerne prèndere tre.\n"
                 "Questa possibilità si chiama: selezione estesa.\n"
                 "La impareremo con un nuovo menù."_it}},
    {123, Elenco{"Il nuovo menù elenca le caratteristiche che può avere un suono.\n"
                 "Per cominciare, ùsalo come un menù qualsìasi.\n"
                 "Esplòralo con i tasti Sotto e Sopra.\n"
                 "Scegli una voce con Invìo, e sentirai un suono con quella caratteristica.\n"
                 "Puoi farlo tutte le volte che vuoi.\n"
                 "Quando avrai finito, scegli l'ultima voce: proseguìre."_it}},
    {124, Pratica{.esercizio = ProvaTipiSuono}},
    {125,
     Elenco{"Ogni suono che hai sentito aveva una sola caratteristica.\n"
            "Ma potresti volere un suono che ne abbia due: ad esempio, prolungato e anche intermittente.\n"
            "Per ottenerlo devi scégliere due voci insieme, cioè fare una selezione estesa."_it}},
    {126, Elenco{"Non tutti i menù perméttono la selezione estesa.\n"
                 "Come puoi sapere se la permette quello in cui ti trovi?\n"
                 "Basta prèmere F 1.\n"
                 "Come sai, F 1 ti legge il titolo del menù.\n"
                 "Se è possibile scégliere più voci, ti dice anche questo."_it}},
    {127, Pratica{.esercizio = ScopriSelezioneEstesa}},
    {128, FileLezione{"MENUEX6"}},
    {129,
     MenuGuidato{
         EsercizioTipiSuono,
         {"Proviàmo a chièdere un suono prolungato e intermittente. Ti dirò, passo per passo, come devi "
          "fare. Innanzitutto entriamo nel menù, e poi, con il tasto: Sotto, scendiamo fino alla voce: "
          "Prolungàto."_it,
          {{Sotto},
           {Ins, "Adesso premi il tasto: Inserimento, per marcare questa voce."},
           {Sotto, "Adesso con il tasto: Sotto, scendi fino alla voce: Intermittente."},
           {Sotto},
           {Ins, "Adesso premi il tasto: Inserimento, per marcare anche questa voce."},
           {Invio, "Ora che hai marcato le due voci desiderate, premi il tasto: Invìo, per confermare e "
                   "continuare. Verrà emesso un suono che sarà sia prolungato che intermittente."_it}}}}},
    {130, Pratica{.esercizio = QuizTipiSuono}},
    {131, Elenco{"Oltre a Inserimento, ci sono altri tasti che aiùtano nella selezione estesa.\n"
                 "Te li elenco nel prossimo passaggio: devi soltanto ascoltare.\n"
                 "Potrai risentirli premendo F 8, in ogni menù che permette la selezione estesa."_it}},
    {132, Pratica{.esercizio = TastiSelezioneEstesa}},
    {133, FileLezione{"MENUFLOC"}},
});

} // namespace

// Gives one step of the menu course, found by its number in the table, 92 to 133, and not by its
// position.
EsitoPasso LezioneMenu(int numero, const Tasto& precedente)
{
    // Nothing is adjusted afterwards: when a wrong name in CercaIlNome asks for another step, that
    // request reaches the caller inside this result.
    return SvolgiPasso(passi, numero, precedente);
}

} // namespace zelto::redazi
