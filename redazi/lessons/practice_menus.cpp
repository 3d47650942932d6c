/*
 * Runs the menus on which the pupil practises choosing effects and kinds of sound, and plays what
 * was chosen. The scripted exercises pass through MenuSottoCopione, which shows the menu under a
 * script; the free ones loop until the entry for going on or a leaving key; the quizzes loop until
 * the answer is the one asked for. Effects are found from the chosen position through the table
 * that ElencoEffetti builds, kinds of sound from the marks in the outcome. Exercises hand the
 * ending key to the caller, and a quiz that has been passed gives an empty one.
 */
#include "redazi/lessons/practice_menus.h"

#include "lib/menu/menu_file.h"
#include "lib/screen/messages.h"
#include "lib/speech/signals.h"
#include "lib/speech/voice.h"
#include "redazi/chance.h"
#include "redazi/lesson.h"

namespace zelto::redazi {
namespace {

constexpr int risposteGiusteRichieste = 3;
// Compared with the whole text of the marks in QuizTipiSuono, blanks included, so one mark too
// many fails just as a missing one does.
constexpr std::string_view normaleEAcuto = "s s ";

constexpr Literal titoloTipi = "caratteristiche del suono"_it;

// Shares its name with the type used as Interruzione::OgniTasto further down. A name followed by
// :: is looked up only among namespaces, types and templates, so this function does not hide it.
FunzioneLocale Interruzione()
{
    return {Tasto{CodiceTasto::Esc}, "Interruziòne esercitaziòni"_it};
}

Menu MenuEffetti(const TabellaMenu<Effetto>& effetti, Effetto primo)
{
    return {.titolo = "scèlta effetto sonoro"_it,
            .voci = effetti.Voci(),
            .scelta = effetti.Posto(primo),
            .funzioniLocali = {{{Tasto{CodiceTasto::Esc}, "Abbandòno esercitazione"_it}}}};
}

// Draws positions until the effect differs from `precedente`, so the quiz does not ask for the
// same one twice running. The range must hold at least two different effects, or the loop would
// not end.
Effetto AltroEffetto(Effetto precedente)
{
    const TabellaMenu<Effetto> effetti = ElencoEffetti();
    Effetto estratto = precedente;
    while (estratto == precedente)
        estratto = *effetti.AzioneA(NumeroACaso(1, effetti.Posto(Effetto::Canzone)));
    return estratto;
}

// Guided menus are closed by the script with Esc, and then nothing has been chosen.
Tasto MenuSottoCopione(const Copione& copione, const Menu& menu, void (*suona)(const EsitoMenu& esito))
{
    // `suona` is a plain function pointer, so the lambdas passed for it cannot capture anything;
    // the one for the effects therefore builds its table again.
    return SeguiCopione(copione, [&] {
        const EsitoMenu esito = SceltaMenu(menu);
        if (esito.tasto.Confermato())
            suona(esito);
        return esito.tasto;
    });
}

} // namespace

Tasto EsercizioMenuEffetti(const Copione& copione)
{
    const Menu menu{.titolo = "scèlta effètto sonòro"_it,
                    .voci = ElencoEffetti().Voci(),
                    .funzioniLocali = {{Interruzione()}}};
    return MenuSottoCopione(copione, menu, [](const EsitoMenu& esito) {
        SuonaEffetto(ElencoEffetti().AzioneA(esito.scelta).value_or(Effetto::Proseguire));
    });
}

Tasto EsercizioTipiSuono(const Copione& copione)
{
    const Menu menu{.titolo = titoloTipi,
                    .voci = VociTipi("Normale", "Intermittente␂Suono discontìnuo"_it).Voci(),
                    .modo = ModoMenu::Multipla,
                    .funzioniLocali = {{{Tasto{CodiceTasto::Esc}, "Interruziòne esercitazioni"_it}}}};
    return MenuSottoCopione(copione, menu, [](const EsitoMenu& esito) { SuonaTipo(esito.marche); });
}

Tasto EsercizioEffetti(Effetto primo)
{
    Tono1();
    const TabellaMenu<Effetto> effetti = ElencoEffetti();
    for (Effetto effetto = primo;;) {
        // Built anew on each round, so that the menu opens on the effect played last.
        const EsitoMenu esito = SceltaMenu(MenuEffetti(effetti, effetto));
        // A position without an action counts as Proseguire, and so ends the exercise instead of
        // playing something.
        effetto = effetti.AzioneA(esito.scelta).value_or(Effetto::Proseguire);
        if (Interrompe(esito.tasto) || effetto == Effetto::Proseguire)
            return esito.tasto;
        SuonaEffetto(effetto);
    }
}

Tasto QuizEffetti()
{
    Tono1();
    const TabellaMenu<Effetto> effetti = ElencoEffetti();
    Effetto richiesto = Effetto::Rimbalzi;
    Menu menu = MenuEffetti(effetti, richiesto);
    // Emptied and not removed, so the number of entries stays that of the table by which the
    // answers are judged.
    menu.voci.back() = {};

    for (int giuste = 0; giuste < risposteGiusteRichieste;) {
        // A new effect is drawn after a mistake too, different from the one just missed. Rimbalzi,
        // the starting value, cannot be the first one asked for.
        richiesto = AltroEffetto(richiesto);
        FinestraParlata("Scègli la voce: "_it + EtichettaEffetto(richiesto), Tono::Lettura);
        const EsitoMenu esito = SceltaMenu(menu);
        if (Interrompe(esito.tasto))
            return esito.tasto;

        menu.scelta = esito.scelta;
        if (effetti.AzioneA(esito.scelta) == richiesto) {
            SuonaEffetto(richiesto);
            ++giuste;
        } else {
            SegnaleErrore();
            FinestraParlata("No. La voce che dovèvi scègliere era: "_it + EtichettaEffetto(richiesto) +
                                ". Prova ancòra."_it,
                            Tono::Lettura);
            // Only an unbroken row counts: right, right, wrong, right, right, right takes six
            // rounds.
            giuste = 0;
        }
    }
    return {};
}

Tasto ProvaTipiSuono()
{
    TabellaMenu<TipoSuono> tipi = VociTipi("Normàle"_it, "Intermittènte␂Suono discontinuo"_it);
    // Must come before Voci() is taken for the menu, which would otherwise lack the way out tested
    // in the loop.
    tipi.Aggiungi("Proseguìre␂Uscita dal menù e prosecuzione delle esercitazioni"_it, TipoSuono::Proseguire);
    Menu menu{.titolo = titoloTipi, .voci = tipi.Voci(), .funzioniLocali = {{Interruzione()}}};
    for (;;) {
        const EsitoMenu esito = SceltaMenu(menu);
        if (esito.tasto.Annullato() || tipi.AzioneA(esito.scelta) == TipoSuono::Proseguire)
            return esito.tasto;
        SuonaTipo(esito.marche);
        menu.scelta = esito.scelta;
    }
}

Tasto QuizTipiSuono()
{
    const Menu menu{.titolo = "caratterìstiche del suòno"_it,
                    .voci = VociTipi("Normale", "Intermittente␂Suono discontinuo"_it).Voci(),
                    .modo = ModoMenu::Multipla,
                    .funzioniLocali = {{Interruzione()}}};
    FinestraParlata(
        "Adesso fai, da solo, una prova. Devi selezionàre un suono che sia: normale, ed: acuto."_it,
        Tono::Lettura);
    Tono1();
    for (;;) {
        const EsitoMenu esito = SceltaMenu(menu);
        if (esito.tasto.Annullato())
            return esito.tasto;
        // Played before it is judged, so the pupil hears a wrong choice as well.
        SuonaTipo(esito.marche);
        if (esito.marche.Testo() == normaleEAcuto)
            return {};
        FinestraParlata("Il suono che hai selezionato non era normale e acuto. Ripròva."_it, Tono::Lettura);
    }
}

EsitoMenu EsercizioNomi()
{
    // Or a letter typed during the echo of the one before would be thrown away.
    ModoInterruzione(Interruzione::OgniTasto);
    return MenuDaFile("NOMI",
                      {.titolo = "Nomi di persona",
                       .scelta = 1,
                       .funzioniLocali = {{{Tasto{CodiceTasto::Esc}, "Interruzione esercitazioni"}}}});
}

} // namespace zelto::redazi
