#include "mussardi/list/list_menus.h"

#include "lib/files/lines.h"
#include "lib/frame/chain.h"
#include "lib/frame/folders.h"
#include "lib/input/help_context.h"
#include "lib/menu/menu.h"
#include "lib/menu/table.h"
#include "lib/speech/speak.h"
#include "lib/speech/voice.h"
#include "mussardi/hand_overs.h"
#include "mussardi/list/slots.h"
#include "mussardi/save/saving.h"

#include <algorithm>

namespace zelto::mussardi {
namespace {

using enum CodiceTasto;

FunzioneLocale FunzioneAltroTesto()
{
    return {CtrlTab, "Caricamento di un altro testo"};
}

const std::string& Titolo(int slot)
{
    return testi.Slot(slot).titoloTesto;
}

std::vector<VoceMenu> VociDeiTesti()
{
    std::vector<VoceMenu> voci;
    for (int slot = 1; slot <= testi.NumeroTesti(); ++slot)
        voci.push_back(Titolo(slot) + "␂"_car + NomeMarcato(testi.Slot(slot).nomeFile));
    return voci;
}

// One mark for each text. Neither one text nor all of them make a selection.
MarcheMenu LeggiSelezione()
{
    MarcheMenu marche = MarcheMenu::DaTesto(LettoreRighe::DaFile(FileSelezione()).Riga());
    marche.Adatta(std::min(marche.Numero(), testi.NumeroTesti()));
    if (!marche.Contiene(Marca::Libera) || marche.Conta(Marca::Scelta) < 2)
        marche = {};
    marche.Adatta(testi.NumeroTesti());
    return marche;
}

void SalvaSelezione(const MarcheMenu& marche)
{
    std::ignore =
        ScrittoreRighe().Riga(marche.Testo()).Salva(FileSelezione()); // a convenience, not worth a message
}

void PassaAlVicino(int passo, const MarcheMenu& selezione)
{
    const int quanti = testi.NumeroTesti();
    int slot = testi.testoCorrente;
    do
        slot = (slot - 1 + passo + quanti) % quanti + 1;
    while (selezione.Contiene(Marca::Scelta) && selezione.DellaVoce(slot) != Marca::Scelta);
    SelezionaTesto(slot);
}

void CaricaAltroTesto()
{
    Tono1();
    ConsegnaLista(programma::farmoldi, codice::farmoldi::altroTesto);
}

// Its own, after Esc.
int ChiediPosto(int slot)
{
    const int quanti = testi.NumeroTesti();
    if (quanti == 2)
        return slot == 1 ? 2 : 1;

    Menu menu{.titolo = "Posto del testo: " + Titolo(slot)};
    for (int posto = 1; posto <= quanti; ++posto) {
        const int prima = posto < slot ? posto - 1 : posto; // the text that would precede it
        if (posto == 1)
            menu.voci.push_back("Prima di: " + Titolo(1));
        else if (posto == quanti)
            menu.voci.push_back("Dopo di: " + Titolo(quanti));
        else
            menu.voci.push_back("Tra: " + Titolo(prima) + ", e: " + Titolo(prima + 1));
    }
    menu.marche.Imposta(slot, Marca::Assente);
    const EsitoMenu esito = SceltaMenu(menu);
    return esito.tasto.Annullato() ? slot : esito.scelta;
}

void SpostaScelto(Menu& menu)
{
    const int posto = ChiediPosto(menu.scelta);
    if (posto == menu.scelta)
        return;
    RiordinaTesto(menu.scelta, posto);
    const Marca marcaSpostata = menu.marche.DellaVoce(menu.scelta);
    menu.marche.Togli(menu.scelta);
    menu.marche.Inserisci(posto, marcaSpostata);
    menu.scelta = posto;
}

// Whether any was closed.
bool ChiudiScelti(Menu& menu)
{
    if (!menu.marche.Contiene(Marca::Scelta))
        menu.marche.Imposta(menu.scelta, Marca::Scelta);

    const int prima = testi.NumeroTesti();
    while (menu.marche.Contiene(Marca::Scelta)) {
        const int slot = menu.marche.Prima(Marca::Scelta);
        if (!Concluso(SalvaTesto(slot, ModoSalvataggio::ChiediConTitolo))) {
            menu.marche.Imposta(slot, Marca::Libera);
        } else {
            ChiudiTesto(slot);
            menu.marche.Togli(slot);
        }
    }
    menu.scelta = std::min(menu.scelta, testi.NumeroTesti());
    return testi.NumeroTesti() < prima;
}

FunzioniLocali FunzioniDellaLista()
{
    if (testi.NumeroTesti() == 1)
        return {{FunzioneAltroTesto()}};
    return {
        {{F5, "Spostamento del testo␂La posizione del testo, nell'ordine di successione dei testi caricati, "
              "viene spostata a scèlta"_it},
         {F9, "Chiusura testo␂Il testo, o i testi selezionati, vèngono chiusi e tolti dalla lista dei testi "
              "caricati. È possibile salvare le eventuali modifiche ai testi che si vògliono chiùdere"_it},
         FunzioneAltroTesto()}};
}

bool MenuTestiCaricati(MarcheMenu& selezione)
{
    const PilaContesto contesto("TXTCARIC");
    Tono1();
    Menu menu{.titolo = "testi caricati",
              .scelta = testi.testoCorrente,
              .marche = selezione,
              .modo = ModoMenu::Multipla};
    bool cambiato = false;
    EsitoMenu esito;
    do {
        menu.voci = VociDeiTesti();
        menu.funzioniLocali = FunzioniDellaLista();
        esito = SceltaMenu(menu);
        menu.scelta = esito.scelta;
        menu.marche = esito.marche;
        menu.marche.Adatta(testi.NumeroTesti());
        if (esito.tasto == F5)
            SpostaScelto(menu);
        else if (esito.tasto == F9)
            cambiato = ChiudiScelti(menu) || cambiato;
        else if (esito.tasto == CtrlTab)
            CaricaAltroTesto();
    } while (esito.tasto != Invio && esito.tasto != Esc);

    if (esito.tasto == Invio)
        SelezionaTesto(esito.scelta);
    selezione = menu.marche;
    Tono2();
    return cambiato || esito.tasto == Invio;
}

// A mark for each text; none for the current text on its own. Nothing after Esc.
std::optional<MarcheMenu> ChiediGruppo()
{
    enum class Inserimento { Singolo, Tutti, Alcuni };

    const std::string inGruppo = NumeroConSegno(testi.NumeroTesti()) +
                                 " testi attualmente caricati, saranno inseriti nella lista dei testi come "
                                 "gruppo, identificato da un nome unico. Richiamando quel nome dalla lista, "
                                 "sarà possibile ricaricare tutti "_it;
    const TabellaMenu<Inserimento> inserimenti{
        {"Singolo testo: " + testi.Corrente().titoloTesto, Inserimento::Singolo},
        {"Tutti i testi caricati, in gruppo␂Tutti i"_it + inGruppo + "gli stessi testi, con un solo comando",
         Inserimento::Tutti},
        {"Alcuni dei testi caricati, in gruppo␂Alcùni, a scèlta, tra i"_it + inGruppo +
             "i testi scèlti, con un solo comando"_it,
         Inserimento::Alcuni},
    };
    const EsitoMenu esito =
        SceltaMenu({.titolo = "Inserimento nella lista " + FormeArticolo("dei", Quanti::Molti),
                    .voci = inserimenti.Voci()});
    if (esito.tasto.Annullato())
        return std::nullopt;
    const auto inserimento = inserimenti.AzioneA(esito.scelta);
    if (inserimento != Inserimento::Alcuni)
        return MarcheMenu(inserimento == Inserimento::Tutti ? testi.NumeroTesti() : 0, Marca::Scelta);

    Parla("Scègliere i testi da inserire."_it);
    const EsitoMenu scelti = SceltaMenu({.titolo = "testi da inserire, in gruppo, nella lista dei testi",
                                         .voci = VociDeiTesti(),
                                         .marche = MarcheMenu(testi.NumeroTesti(), Marca::Libera),
                                         .modo = ModoMenu::Multipla});
    return scelti.tasto.Annullato() ? std::nullopt : std::optional(scelti.marche);
}

} // namespace

std::string FileSelezione()
{
    return FileTemporaneo("SELECMF.TMP");
}

bool ComandoTestiCaricati(CodiceTasto tasto)
{
    MarcheMenu selezione = LeggiSelezione();
    bool cambiato = false;
    if (tasto == CtrlTab) {
        CaricaAltroTesto();
    } else if (tasto == AltTab) {
        cambiato = MenuTestiCaricati(selezione);
    } else if ((tasto == Tab || tasto == MaiuscTab) && testi.NumeroTesti() > 1) {
        PassaAlVicino(tasto == Tab ? 1 : -1, selezione);
        cambiato = true;
    }
    SalvaSelezione(selezione);
    return cambiato;
}

void InserimentoInLista()
{
    const auto gruppo = testi.NumeroTesti() == 1 ? MarcheMenu() : ChiediGruppo();
    if (gruppo && SalvaTesti())
        ChiamaProgramma(programma::farmoldi,
                        {codice::farmoldi::testoInLista,
                         gruppo->Vuote() ? testi.Corrente().nomeFile : '*' + gruppo->Testo()});
}

FunzioniLocali VociMenuTesti()
{
    std::vector<FunzioneLocale> voci{{F4, "Informazioni " + FormeArticolo("sul")},
                                     {F5, "Ricerca"},
                                     {F6, "Ripetizione ricerca"},
                                     {F7, "Posizionamento"},
                                     {F9, "Informazioni sulla posizione " + FormeArticolo("nel")}};
    if (testi.NumeroTesti() > 1) {
        voci.emplace_back(Tasto{Tab}, "Successivo testo caricato");
        voci.emplace_back(Tasto{MaiuscTab}, "Precedente testo caricato");
        voci.emplace_back(Tasto{AltTab}, "Menù "_it + FormeArticolo("dei", Quanti::Molti) + " caricati");
    }
    voci.push_back(FunzioneAltroTesto());
    voci.emplace_back(Tasto{AltEsc}, "Uso di un altro programma di elaborazione testi");
    return {voci};
}

std::string FormeArticolo(std::string_view articolo, Quanti quanti)
{
    return RifilaSinistra(articolo + (quanti == Quanti::Uno ? " testo" : " testi"));
}

} // namespace zelto::mussardi
