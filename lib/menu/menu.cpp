#include "lib/menu/menu.h"

#include "lib/frame/dialog_hooks.h"
#include "lib/frame/hand_over.h"
#include "lib/frame/scoped_value.h"
#include "lib/frame/settings.h"
#include "lib/input/command_loop.h"
#include "lib/input/help_context.h"
#include "lib/input/macro.h"
#include "lib/menu/key_box.h"
#include "lib/menu/open_menu.h"
#include "lib/screen/messages.h"
#include "lib/speech/signals.h"
#include "lib/speech/speak.h"
#include "lib/speech/text_reader.h"

#include <utility>

namespace zelto {
namespace {

constexpr char fineIntestazione = '\0';

// Up to this many items, even a single choice gets a mark for each.
constexpr int vociSempreMarcate = 30;

EsitoMenu Esito(const MenuAperto& aperto, const Tasto& tasto)
{
    EsitoMenu esito{
        .tasto = tasto, .scelta = aperto.scelta, .marche = aperto.marche, .misura = aperto.misura};
    if (!tasto.Annullato() && aperto.scelta >= 1 && aperto.scelta <= aperto.NumeroVoci())
        esito.voce = agganciDialoghi.LeggiVoce(aperto.menu.voci, aperto.scelta, aperto.menu.tipo);
    return esito;
}

// Takes a macro's item or marks, unless they were recorded in some other dialog.
bool AdottaRisposta(MenuAperto& aperto, const RispostaMacro& risposta)
{
    // A macro does not keep the text of a key, without which it cannot be replayed.
    if (risposta.tasto && *risposta.tasto < CodiceTasto::Invio)
        return false;
    if (risposta.tasto && (risposta.testo.empty() || risposta.testo == "0"))
        return true;

    MarcheMenu marche = MarcheMenu::DaTesto(risposta.testo);
    const bool sonoMarche = !marche.Vuote();
    const int scelta = sonoMarche ? marche.Prima(Marca::Scelta) : Arrotonda(Valore(risposta.testo));
    const bool visibile = scelta >= 1 && scelta <= aperto.NumeroVoci() && !aperto.Assente(scelta) &&
                          !aperto.VoceA(scelta).testo.empty();
    if (!visibile && !(sonoMarche && scelta == 0 && aperto.Multipla()))
        return false;

    aperto.scelta = scelta;
    if (sonoMarche) {
        marche.Adatta(std::min(marche.Numero(), aperto.NumeroVoci()));
        aperto.marche = std::move(marche);
    }
    return true;
}

// True when a macro has made the choice, and the menu need not be shown.
bool SceltaDallaMacro(MenuAperto& aperto)
{
    const auto risposta = ProssimaRisposta();
    if (!risposta)
        return false;
    if (!AdottaRisposta(aperto, *risposta)) {
        InterrompiMacro();
        return false;
    }
    if (!risposta->tasto)
        return risposta->completa;
    aperto.ripetuto = ComePremuto(*risposta->tasto);
    return false;
}

// The one pass over all the items. Those without a text become absent.
void MisuraVoci(MenuAperto& aperto)
{
    MisuraMenu misura{.ordinate = true};
    std::string precedente;
    int presenti = 0;
    for (int indice = 1; indice <= aperto.NumeroVoci(); ++indice) {
        if (aperto.Assente(indice))
            continue;
        VoceMenu voce = aperto.VoceA(indice);
        if (voce.testo.empty()) {
            aperto.marche.Imposta(indice, Marca::Assente);
            continue;
        }
        ++presenti;
        misura.larghezza = std::max(misura.larghezza, ScriviVoce(voce, {}, 0, Colore::Invisibile));
        misura.conTasti |= voce.tasto.has_value();
        misura.ordinate &= voce.testo >= precedente;
        precedente = std::move(voce.testo);
    }
    misura.ordinate &= presenti > 1;
    aperto.misura = misura;
}

void ContaVoci(MenuAperto& aperto)
{
    const int numeroVoci = aperto.NumeroVoci();
    if (aperto.marche.Numero() < numeroVoci && (numeroVoci <= vociSempreMarcate || aperto.Multipla()))
        aperto.marche.Adatta(numeroVoci);
    if (aperto.misura.larghezza == 0)
        MisuraVoci(aperto);

    aperto.visibili = ContaVisibili(numeroVoci, aperto.marche);
    if (aperto.visibili == 1 && !aperto.Lista() &&
        aperto.VoceA(aperto.Ultima()).tasto == Tasto{CodiceTasto::Esc})
        aperto.visibili = 0;
}

// Shows and speaks the header, if the title has one. Gives the first free row.
int MostraIntestazione(MenuAperto& aperto)
{
    if (!Contiene(aperto.titolo, fineIntestazione))
        return 1;
    const std::string intestazione(PrimaDi(aperto.titolo, fineIntestazione));
    aperto.titolo.erase(0, intestazione.size() + 1);
    if (intestazione.empty())
        return 1;

    const Rettangolo finestra = DisegnaFinestra(intestazione, {.riga = 1});
    ParlaPerTipo(intestazione);
    return finestra.riga + finestra.altezza;
}

void PreparaLettura(MenuAperto& aperto)
{
    if (aperto.menu.leggiFinoA == 0) {
        const bool parla = DispositivoInUso();
        aperto.fineLettura = aperto.Ultima() + (parla ? 1 : 0);
        return;
    }
    aperto.fineLettura = UltimaVisibile(aperto.menu.leggiFinoA, aperto.marche);
    if (!VoceAccesa())
        VaiAllaVoce(aperto, aperto.fineLettura, Direzione::Indietro);
}

void Annuncia(MenuAperto& aperto)
{
    if (!Esperto())
        PresentaMenu(aperto);
    Clic();

    const int selezionate = aperto.Multipla() ? aperto.Selezionate() : 0;
    if (selezionate > 0 && !(aperto.taci && Esperto()))
        Messaggio(selezionate == 1 ? std::string("Selezionàta una voce"_it)
                                   : "Selezionàte"_it + NumeroConSegno(selezionate) + " voci");

    // Someone who knows the menu types a letter ahead; any other key only meant to cut the introduction.
    if (const auto grezzo = TastoPronto()) {
        const Tasto tasto = LeggiComando(*grezzo, Comandi::Tutti);
        if (tasto == CodiceTasto::Carattere && !aperto.ripetuto) {
            aperto.ripetuto = tasto;
            aperto.taci = true;
        } else {
            SvuotaTastiera();
        }
    }
}

// Lets the reading keys move through the text of the item, until a key comes that is the menu's.
Tasto EsploraVoce(std::string_view testo)
{
    const auto usaFrecce = [](ModoTastiera modo) {
        if (config.modoTastiera != ModoTastiera::Normale)
            config.modoTastiera = modo;
    };

    for (Lettore lettore{.testo = testo, .campo = true};;) {
        usaFrecce(ModoTastiera::FrecceAttive);
        const EsitoLettura esito = LeggiTesto(lettore);
        usaFrecce(ModoTastiera::FrecceNeiMenu);
        if (esito == EsitoLettura::TastoEstraneo || esito == EsitoLettura::Esc)
            return lettore.tasto;
        Messaggio("Fine");
        lettore.posizione = lettore.tasto == CodiceTasto::Fine ? Lunghezza(testo) : 0;
        lettore.unita = Unita::Carattere;
    }
}

Tasto ProssimoTasto(MenuAperto& aperto, bool leggeDaSola)
{
    if (const auto ripetuto = std::exchange(aperto.ripetuto, std::nullopt))
        return LeggiComando(*ripetuto);
    if (!leggeDaSola) {
        Tasto tasto = EsploraVoce(aperto.Corrente().testo);
        // Emptying the keyboard also takes in the release of Shift.
        aperto.conMaiusc = StatoModificatori().Shift();
        SvuotaTastiera();
        return tasto;
    }

    const auto grezzo = TastoPronto();
    if (!grezzo)
        return {CodiceTasto::Sotto};
    aperto.fineLettura = 0;
    return LeggiComando(*grezzo, Comandi::Tutti);
}

// Gives the key that ended the menu.
Tasto Dialoga(MenuAperto& aperto)
{
    for (;;) {
        if (!aperto.descrizioneAperta)
            DisegnaVoci(aperto);
        if (!std::exchange(aperto.taci, false))
            DiciVoceCorrente(aperto);

        // A list that has read itself up to its last stop waits there.
        if (aperto.scelta >= aperto.fineLettura)
            aperto.fineLettura = 0;
        const bool leggeDaSola = aperto.fineLettura != 0 && VoceAccesa();
        const Tasto tasto = ProssimoTasto(aperto, leggeDaSola);
        ChiudiDescrizione(aperto);

        if (leggeDaSola && aperto.scelta == aperto.Ultima()) {
            SegnaleErrore();
            return tasto;
        }
        if (const auto uscita = EseguiTastoMenu(aperto, tasto))
            return *uscita;
    }
}

// Settles what Enter has chosen. An item that only leaves the menu turns it into Esc.
Tasto ConfermaScelta(MenuAperto& aperto)
{
    const int selezionate = aperto.Multipla() ? aperto.Selezionate() : 0;
    if (selezionate == 1)
        aperto.scelta = aperto.marche.Prima(Marca::Scelta);
    if (Principiante())
        DiciSceltaFatta(aperto);
    if (selezionate > 0 || aperto.menu.modo == ModoMenu::MultiplaLibera)
        return {CodiceTasto::Invio};

    const VoceMenu voce = aperto.Corrente();
    if (!voce.guida.empty())
        ImpostaContesto(voce.guida);
    if (aperto.scelta <= aperto.marche.Numero())
        aperto.marche.Imposta(aperto.scelta, Marca::Scelta);
    // An item that only leaves the menu names Esc as its key.
    return {voce.tasto == Tasto{CodiceTasto::Esc} ? CodiceTasto::Esc : CodiceTasto::Invio};
}

// From the first display to the last word.
Tasto Conduci(MenuAperto& aperto, int riga, bool diciTitolo)
{
    VaiAllaVoce(aperto, aperto.scelta, Direzione::Avanti);
    if (aperto.Lista())
        PreparaLettura(aperto);
    DisegnaMenu(aperto, riga);
    DisegnaVoci(aperto);
    if (diciTitolo)
        ParlaSubito(aperto.titolo);

    const ValoreTemporaneo facoltativo(parlatoFacoltativo, !aperto.Lista());

    // Without a voice the title is read from the screen, which takes its time.
    const auto titoloLetto = ScadenzaParlato(aperto.titolo);
    Annuncia(aperto);
    if (!VoceAccesa() && !aperto.titolo.empty())
        platform::Wait({.input = false, .deadline = titoloLetto});

    return Dialoga(aperto);
}

Tasto MostraMenu(MenuAperto& aperto)
{
    const int sceltaIniziale = aperto.scelta;
    const MarcheMenu marcheIniziali = aperto.marche;

    const LivelloSchermo livello;
    const ValoreTemporaneo senzaMaiuscole(segnalaMaiuscole, false);
    if (!aperto.menu.funzioniLocali.voci.empty())
        RiquadroTasti(aperto.menu.funzioniLocali.voci);
    aperto.titolo = EspandiRiferimenti(ScomponiCampo(aperto.menu.titolo).testo);
    const bool diciTitolo = aperto.menu.diciTitolo && !Contiene(aperto.titolo, fineIntestazione);
    const int riga = MostraIntestazione(aperto);

    ContaVoci(aperto);
    if (aperto.visibili == 0) {
        if (diciTitolo)
            FinestraParlata(aperto.titolo);
        aperto.scelta = 0;
        return {CodiceTasto::Esc};
    }
    if (aperto.menu.modo == ModoMenu::ListaDelleScelte) {
        MostraSottolista(aperto, Marca::Scelta, aperto.titolo);
        return {CodiceTasto::Invio};
    }

    Tasto tasto = [&] {
        const MacroSospesa sospesa;
        return Conduci(aperto, riga, diciTitolo);
    }();
    if (tasto == CodiceTasto::CtrlMaiuscF3)
        return tasto;
    if (tasto.Annullato()) {
        aperto.scelta = sceltaIniziale;
        aperto.marche = marcheIniziali;
    } else if (tasto.Confermato() && !aperto.Lista()) {
        const ValoreTemporaneo facoltativo(parlatoFacoltativo, true);
        tasto = ConfermaScelta(aperto);
    }
    RegistraRisposta(aperto.Multipla() ? aperto.marche.Testo() : std::to_string(aperto.scelta), tasto.codice);
    return tasto;
}

} // namespace

EsitoMenu SceltaMenu(const Menu& menu)
{
    MenuAperto aperto{.menu = menu,
                      .scelta = menu.scelta,
                      .marche = menu.marche,
                      .misura = menu.misura,
                      .taci = menu.taciPrimaVoce};
    for (;;) {
        if (consegna.uscitaTotale)
            return Esito(aperto, {CodiceTasto::Esc});
        if (SceltaDallaMacro(aperto) || menu.modo == ModoMenu::Nessuno)
            return Esito(aperto, {CodiceTasto::Invio});

        // The key that plays a macro starts the menu afresh, so that it takes the first answer.
        const Tasto tasto = MostraMenu(aperto);
        if (tasto != CodiceTasto::CtrlMaiuscF3)
            return Esito(aperto, tasto);
    }
}

} // namespace zelto
