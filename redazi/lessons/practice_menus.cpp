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
constexpr std::string_view normaleEAcuto = "s s ";

constexpr Literal interruzione = "15: Interruziòne esercitaziòni"_it;
constexpr Literal titoloTipi = "caratteristiche del suono"_it;

Menu MenuEffetti(Effetto primo)
{
    return {.titolo = "scèlta effetto sonoro"_it,
            .voci = ElencoEffetti(),
            .scelta = static_cast<int>(primo),
            .funzioniLocali = {{"15: Abbandòno esercitazione"_it}}};
}

// Their stresses differ from one exercise to another.
std::vector<VoceMenu> VociTipi(std::string_view normale, std::string_view intermittente)
{
    return {normale + "␂Suono della durata di circa due secondi, grave, continuo"_it,
            "Prolungàto␂Suono della durata di circa cinque secondi"_it, "Acùto␂Suono di alta frequenza"_it,
            std::string(intermittente)};
}

Effetto AltroEffetto(Effetto precedente)
{
    Effetto estratto = precedente;
    while (estratto == precedente)
        estratto = static_cast<Effetto>(NumeroACaso(1, static_cast<int>(Effetto::Canzone)));
    return estratto;
}

// Guided menus are closed by the script with Esc, and then nothing has been chosen.
Tasto MenuSottoCopione(const Copione& copione, const Menu& menu, void (*suona)(const EsitoMenu& esito))
{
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
    const Menu menu{
        .titolo = "scèlta effètto sonòro"_it, .voci = ElencoEffetti(), .funzioniLocali = {{interruzione}}};
    return MenuSottoCopione(copione, menu,
                            [](const EsitoMenu& esito) { SuonaEffetto(static_cast<Effetto>(esito.scelta)); });
}

Tasto EsercizioTipiSuono(const Copione& copione)
{
    const Menu menu{.titolo = titoloTipi,
                    .voci = VociTipi("Normale", "Intermittente␂Suono discontìnuo"_it),
                    .modo = ModoMenu::Multipla,
                    .funzioniLocali = {{"15: Interruziòne esercitazioni"_it}}};
    return MenuSottoCopione(copione, menu, [](const EsitoMenu& esito) { SuonaTipo(esito.marche); });
}

Tasto EsercizioEffetti(Effetto primo)
{
    Tono1();
    for (Effetto effetto = primo;;) {
        const EsitoMenu esito = SceltaMenu(MenuEffetti(effetto));
        effetto = static_cast<Effetto>(esito.scelta);
        if (Interrompe(esito.tasto) || effetto == Effetto::Proseguire)
            return esito.tasto;
        SuonaEffetto(effetto);
    }
}

Tasto QuizEffetti()
{
    Tono1();
    Effetto richiesto = Effetto::Rimbalzi;
    Menu menu = MenuEffetti(richiesto);
    menu.voci.back() = {};

    for (int giuste = 0; giuste < risposteGiusteRichieste;) {
        richiesto = AltroEffetto(richiesto);
        FinestraParlata("Scègli la voce: "_it + EtichettaEffetto(richiesto), Tono::Lettura);
        const EsitoMenu esito = SceltaMenu(menu);
        if (Interrompe(esito.tasto))
            return esito.tasto;

        menu.scelta = esito.scelta;
        if (static_cast<Effetto>(esito.scelta) == richiesto) {
            SuonaEffetto(richiesto);
            ++giuste;
        } else {
            SegnaleErrore();
            FinestraParlata("No. La voce che dovèvi scègliere era: "_it + EtichettaEffetto(richiesto) +
                                ". Prova ancòra."_it,
                            Tono::Lettura);
            giuste = 0;
        }
    }
    return {};
}

Tasto ProvaTipiSuono()
{
    Menu menu{.titolo = titoloTipi,
              .voci = VociTipi("Normàle"_it, "Intermittènte␂Suono discontinuo"_it),
              .funzioniLocali = {{interruzione}}};
    menu.voci.push_back("Proseguìre␂Uscita dal menù e prosecuzione delle esercitazioni"_it);
    for (;;) {
        const EsitoMenu esito = SceltaMenu(menu);
        if (esito.tasto.Annullato() || static_cast<TipoSuono>(esito.scelta) == TipoSuono::Proseguire)
            return esito.tasto;
        SuonaTipo(esito.marche);
        menu.scelta = esito.scelta;
    }
}

Tasto QuizTipiSuono()
{
    const Menu menu{.titolo = "caratterìstiche del suòno"_it,
                    .voci = VociTipi("Normale", "Intermittente␂Suono discontinuo"_it),
                    .modo = ModoMenu::Multipla,
                    .funzioniLocali = {{interruzione}}};
    FinestraParlata(
        "Adesso fai, da solo, una prova. Devi selezionàre un suono che sia: normale, ed: acuto."_it,
        Tono::Lettura);
    Tono1();
    for (;;) {
        const EsitoMenu esito = SceltaMenu(menu);
        if (esito.tasto.Annullato())
            return esito.tasto;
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
    return MenuDaFile(
        "NOMI",
        {.titolo = "Nomi di persona", .scelta = 1, .funzioniLocali = {{"15: Interruzione esercitazioni"}}});
}

} // namespace zelto::redazi
