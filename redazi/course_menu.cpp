#include "redazi/course_menu.h"

#include "lib/frame/chain.h"
#include "lib/menu/menu.h"
#include "lib/speech/speak.h"
#include "lib/speech/voice.h"
#include "redazi/leaving.h"
#include "redazi/progress.h"

namespace zelto::redazi {
namespace {

constexpr Literal titolo = "scèlta tipo di esercitazione"_it;

struct Argomento {
    VoceMenu voce;
    int passo;
    std::vector<Argomento> dettaglio;
};

const std::vector<Argomento> partiDelCorso{
    {"Tastièra␂Apprendimento dell'uso della tastiera"_it,
     passo::tastiera,
     {{"File di tasti", passo::tastiera},
      {"Panoramica tipi di tasto", passo::tipiDiTasto},
      {"Tasti alfanumèrici"_it, passo::tastiAlfanumerici},
      {"Tasto Invìo"_it, passo::tastoInvio},
      {"Tasto Esc", passo::tastoEsc},
      {"Tasti funzionali", passo::tastiFunzionali},
      {"Tasti di movimento", passo::tastiDiMovimento},
      {"Tasti di cancellazione", passo::tastiDiCancellazione},
      {"Tasti complementari", passo::tastiComplementari},
      {"Tasti di stato", passo::tastiDiStato}}},
    {"Velocità di lettura␂Regolazione della velocità del vocalizzatore"_it, passo::velocita},
    {"Struttùre␂Principali strutture disponibili per lo scambio di comunicazioni tra l'utente e il "
     "compiùter: domande, menù e campi"_it,
     passo::strutture},
    {"Domande␂Apprendimento della procedura per rispondere alle domande poste dal compiùter"_it,
     passo::domande,
     {{"Introduziòne"_it, passo::domande}, {"Funzioni locàli"_it, passo::funzioniLocali}}},
    {"Menù␂Apprendimento delle modalità di uso dei menù, per selezionare una voce da una lista di voci"_it,
     passo::menu,
     {{"Introduziòne"_it, passo::menu}, {"Selezione estesa", passo::selezioneEstesa}}},
    {"Campi␂Apprendimento dell'impiego dei campi, per scrìvere parole, numeri o frasi"_it, passo::campi},
    {VoceConTasto("Ritòrno␂Menù principale del programma"_it, {CodiceTasto::CtrlEsc}), passo::fine},
};

std::vector<Argomento> Argomenti(Momento momento)
{
    std::vector<Argomento> argomenti;
    if (momento == Momento::Avvio) {
        constexpr Literal ripresa =
            "Riprèsa␂Riprènde le esercitazioni, dal passaggio in cui èrano state interròtte "
            "l'ùltima volta"_it;
        argomenti = {{progresso.passoRipresa != 0 ? ripresa : ""_it, progresso.passoRipresa},
                     {"Completa per principianti␂Tutte le esercitazioni fondamentali, da svolgersi "
                      "una dopo l'altra"_it,
                      ProgrammaChiamante().empty() ? passo::benvenuto : passo::tastoAlt}};
    } else {
        argomenti = {
            {"Ritòrno al menù principale␂Tèrmine delle esercitazioni, e ritorno al menù principale del "
             "programma"_it,
             passo::fine},
            {"Dall'inìzio␂Ricomincia da capo l'esercitazione completa, che comprende tutte le "
             "esercitazioni fondamentali, da svolgersi una dopo l'altra"_it,
             passo::tastoAlt}};
    }
    argomenti.insert(argomenti.end(), partiDelCorso.begin(), partiDelCorso.end());
    return argomenti;
}

Menu MenuDi(const std::vector<Argomento>& argomenti)
{
    Menu menu{.titolo = titolo};
    for (const Argomento& argomento : argomenti)
        menu.voci.emplace_back(argomento.voce);
    return menu;
}

std::optional<int> SceltaDettaglio(const Argomento& argomento)
{
    if (argomento.dettaglio.empty())
        return argomento.passo;
    const EsitoMenu esito = SceltaMenu(MenuDi(argomento.dettaglio));
    if (!esito.tasto.Confermato())
        return std::nullopt;
    return argomento.dettaglio[esito.scelta - 1].passo;
}

std::optional<int> SceltaArgomento(const std::vector<Argomento>& argomenti)
{
    Menu menu = MenuDi(argomenti);
    menu.funzioniLocali.voci = {{Tasto{CodiceTasto::F5}, "Scèglie, e passa a menù di dettàglio"_it}};
    for (;;) {
        const EsitoMenu esito = SceltaMenu(menu);
        if (esito.tasto.Annullato())
            return std::nullopt;

        menu.scelta = esito.scelta;
        const Argomento& argomento = argomenti[esito.scelta - 1];
        if (esito.tasto.Confermato()) {
            if (argomento.passo == passo::fine)
                PassaAlMenuPrincipale();
            return argomento.passo;
        }
        if (esito.tasto == CodiceTasto::F5 && &argomento != &argomenti.front()) {
            if (const auto scelto = SceltaDettaglio(argomento))
                return scelto;
        }
    }
}

} // namespace

int SceltaEsercitazione(int predefinito, Momento momento)
{
    const CambiaTono tono(Tono::Normale);
    ModoInterruzione(Interruzione::OgniTasto);
    Parla("Scègliere il tipo di esercitaziòne:"_it);
    const int scelto = SceltaArgomento(Argomenti(momento)).value_or(predefinito);
    ModoInterruzione(Interruzione::SoloEsc);
    return scelto;
}

} // namespace zelto::redazi
