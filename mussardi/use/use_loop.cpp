/*
 * Runs the main loop in which the user works on the loaded texts. Each pass prepares the current
 * text, with its type, index and position, then either resumes the last use or shows the menu, and
 * carries out what was chosen. The outcome is a Seguito, from which the loop decides whether to
 * show the menu again, resume another text or end. The code in consegna runs through it all: it
 * says why the loop was entered, is changed by the actions, and is read again after each pass.
 */
#include "mussardi/use/use_loop.h"

#include "lib/screen/screen_stack.h"
#include "lib/text/paragraphs.h"
#include "lib/text/strings.h"
#include "lib/text/zone.h"
#include "mussardi/index/indexer.h"
#include "mussardi/list/date_check.h"
#include "mussardi/list/list_menus.h"
#include "mussardi/list/slots.h"
#include "mussardi/save/backups.h"
#include "mussardi/save/saving.h"
#include "mussardi/use/editing.h"
#include "mussardi/use/file_jobs.h"
#include "mussardi/use/preview.h"
#include "mussardi/use/use_menu.h"

#include <algorithm>
#include <utility>

namespace zelto::mussardi {
namespace {

using namespace codice::mussardi;

// The result of a pass. The difference between Menu and AzioneFatta matters to a caller that wants
// one action: only the latter lets the loop return to it.
enum class Seguito {
    Menu,
    AzioneFatta, // the menu again, unless the caller wanted a single action
    AltroTesto,  // with its last use resumed
    Fine,
};

// How a pass begins.
enum class Avvio { Menu, MenuConRipresa, UltimoImpiego };

bool DaArchivio()
{
    return testi.statoListaTesti == StatoLista::DaArchivio;
}

void RichiediIndice()
{
    // Without an index the text cannot be used here, so the work goes back to the choice of texts.
    if (!AggiornaIndice())
        Termina(nuoviTesti);
}

// A last use that a pass takes up at once.
bool LetturaOEditazione(Azione azione)
{
    return azione == Azione::Lettura || azione == Azione::LetturaGuidata || azione == Azione::Editazione;
}

Avvio PreparaSenzaIndice(TestoCaricato& testo, bool daRiprendere)
{
    // Recognition is for an unknown type, so one that the user has chosen is not overruled.
    if (testo.tipoTesto == TipoTesto::Sconosciuto)
        testo.tipoTesto = RiconosciTipoFile(testo.nomeFile);
    RichiediIndice();
    if (daRiprendere && consegna.codiceConsegna == riprendiLettura && Indicizzabile(testo.tipoTesto))
        return Avvio::UltimoImpiego;
    // A revision does not count as begun reading, even when there is a position to return to.
    const bool cominciato = testo.posizioneLettura > 0 && testo.ultimoImpiego != Impiego{Azione::Revisione};
    return cominciato ? Avvio::MenuConRipresa : Avvio::Menu;
}

// Pending edits vouch for the index too: had the file changed under them, that would have been noticed.
bool IndiceValido(const TestoCaricato& testo)
{
    // A text with 120 lines, a width and no edits passes with the code riprendi, but with
    // nuoviTesti its index is brought up to date first.
    const bool appenaControllato = consegna.codiceConsegna == riprendi && testo.larghezzaRiga != 0;
    return testo.numeroRighe > 0 && (appenaControllato || testo.modifichePendenti != 0);
}

Avvio PreparaCorrente(bool daRiprendere)
{
    TestoCaricato& testo = testi.Corrente();
    // Timed reading is not resumed as such. ModificaTesto also leaves this use on a
    // write-protected text, which is then read instead of edited.
    if (testo.ultimoImpiego == Impiego{Azione::LetturaATempo})
        testo.ultimoImpiego = {Azione::Lettura};
    if (testo.numeroRighe == 0 && testo.modifichePendenti == 0)
        return PreparaSenzaIndice(testo, daRiprendere);

    // Having lines on record is enough for the menu, but resuming goes straight into the text and
    // needs an index known to be current.
    if (testo.numeroRighe == 0 || (daRiprendere && !IndiceValido(testo)))
        RichiediIndice();
    std::ignore = ApriTesto(); // a job that needs the file says so itself
    if (!daRiprendere)
        return Avvio::Menu;
    if (consegna.codiceConsegna == riprendiLettura) {
        // Old backups are dealt with before the reader takes over again. The menu is the fallback
        // if TornaAlLettore comes back.
        CancellaCopieScadute();
        TornaAlLettore();
        return Avvio::Menu;
    }

    // The start of the paragraph after the last one is the end of the text. If that is 500, a
    // saved position of 800 becomes 500, and a negative one becomes 0.
    const int fine = LeggiParagrafo(testo.numeroParagrafi + 1).inizio;
    testo.posizioneLettura = std::max(0, std::min(testo.posizioneLettura, fine));
    // After rifaiIndice, the code that a sort leaves, the menu is shown instead of going back into
    // the text.
    const bool riprendibile = consegna.codiceConsegna != rifaiIndice && Indicizzabile(testo.tipoTesto) &&
                              LetturaOEditazione(UltimaAzione());
    return riprendibile ? Avvio::UltimoImpiego : Avvio::Menu;
}

// The one that "Ripresa" stands for.
Impiego ImpiegoDaRiprendere()
{
    const Azione ultima = UltimaAzione();
    // Other last uses, such as printing or saving, are not repeated: "Ripresa" then means plain
    // reading.
    const bool riprendibile = LetturaOEditazione(ultima) || ultima == Azione::Revisione;
    return riprendibile ? testi.Corrente().ultimoImpiego : Impiego{Azione::Lettura};
}

Seguito Esci()
{
    // Has to be asked before the preview is closed, since closing it makes another text current.
    const bool dallAnteprima = InAnteprima();
    ChiudiAnteprima();
    // Leaving the preview ends just the preview. Leaving a text ends the work, provided the saving
    // of all texts is concluded; otherwise the loop goes on.
    if (!dallAnteprima && Concluso(SalvaTuttiITesti(ModoSalvataggio::Chiedi)))
        ConcludiLavoro();
    if (dallAnteprima)
        consegna.codiceConsegna = menuUso;
    return Seguito::Menu;
}

// Of its own uses, the reader takes up its readings and its editing.
Seguito RiprendiDelLettore(Azione azione)
{
    // The mark delLettore is kept, so the use stays on record as one of the reader's own.
    const Impiego impiego{.azione = azione, .delLettore = true};
    switch (azione) {
    case Azione::Lettura:
    case Azione::LetturaGuidata:
        ImpiegaNelLettore(impiego);
        return Seguito::Menu;
    case Azione::Editazione:
        ModificaTesto(impiego);
        break;
    default:
        break;
    }
    return Seguito::AzioneFatta;
}

Seguito Esegui(Azione azione)
{
    using enum Azione;

    switch (azione) {
    case Ripresa: {
        const Impiego ripresa = ImpiegoDaRiprendere();
        // ImpiegoDaRiprendere gives a reading, an editing or a revision, never Ripresa itself, so
        // this call goes just one level deeper.
        return ripresa.delLettore ? RiprendiDelLettore(ripresa.azione) : Esegui(ripresa.azione);
    }
    case Lettura:
    case LetturaGuidata:
        ImpiegaNelLettore({azione});
        // If the reader could not take over, the menu follows and the action does not count as
        // done.
        return Seguito::Menu;
    case Editazione:
    case Revisione:
    case Formattazione:
        ModificaTesto({azione});
        break;
    case Salva:
    case SalvaConNome:
        // A failed save has been told, and the loop goes on with the edits pending.
        std::ignore = SalvaTesto(testi.testoCorrente,
                                 azione == Salva ? ModoSalvataggio::Salva : ModoSalvataggio::ConAltroNome);
        break;
    case Conversione:
        ConsegnaTesto(codice::zavaro::menuConversione);
        return Seguito::Menu;
    case Elaborazione:
        ConsegnaTesto(codice::rovado::elaboraTesto);
        return Seguito::Menu;
    case Stampa:
    case Anteprima:
        ConsegnaTesto(azione == Stampa ? codice::zavaro::stampa : codice::zavaro::anteprima);
        return Seguito::Menu;
    case Invio:
        InviaTesto();
        break;
    case TipoFile:
        // After Esc or an unreadable type there is nothing to go on with, so the user gets the
        // menu.
        return ScegliTipoFile() ? Seguito::AzioneFatta : Seguito::Menu;
    case InserisciInLista:
        InserimentoInLista();
        break;
    case GestioneFile:
        GestisciFile();
        return Seguito::Menu;
    case ConfiguraLettura:
        EseguiProgramma(programma::corvant, codice::corvant::configuraLettura);
        break;
    case UscitaTotale:
        consegna.uscitaTotale = true;
        return Esci();
    case Uscita:
        return Esci();
    default:
        break;
    }
    return Seguito::AzioneFatta;
}

void LeggiATempo()
{
    constexpr std::string_view soloIlTempo = "    s"; // the marks of the settings to ask for

    const EsitoFiglio esito =
        EseguiProgramma(programma::corvant, codice::corvant::configuraLettura, soloIlTempo);
    // Reading starts only if the settings program ran and returned 0.
    if (esito.eseguito && esito.codiceRitorno == 0)
        ImpiegaNelLettore({Azione::LetturaATempo});
}

Seguito EseguiFunzione(const Tasto& tasto)
{
    using enum CodiceTasto;

    const TestoCaricato& testo = testi.Corrente();
    if (tasto == F4)
        EseguiProgramma(programma::corvant, codice::corvant::informazioniFile,
                        testo.nomeFile + ',' + NumeroConSegno(testo.numeroPagine) + ',' +
                            NumeroConSegno(testo.numeroRighe));
    else if (tasto == F5 || tasto == F6)
        AlLettore({tasto == F5 ? Azione::Ricerca : Azione::RipetiRicerca});
    else if (tasto == F7 || tasto == F9)
        EseguiERicarica(programma::rovado,
                        tasto == F7 ? codice::rovado::posizionamento : codice::rovado::informazioniPosizione);
    else if (tasto == AltEsc)
        AlLettore({Azione::AltroProgramma});
    else if (tasto == TastoCtrl('F'))
        GeneraTestoDallAnteprima();
    else if (tasto == TastoCtrl('T'))
        LeggiATempo();
    else if (ComandoTestiCaricati(tasto.codice))
        return Seguito::AltroTesto;
    // Function keys lead back to the menu, so they do not end the loop for a caller that wanted a
    // single action.
    return Seguito::Menu;
}

// Esc at the kind of a new text gives up on that text.
Seguito PassataDiTestoNuovo()
{
    if (IniziaTestoNuovo())
        return Seguito::Menu;
    // With no other text to fall back on, the loop ends and asks for new texts. Otherwise only
    // this slot is closed, and the menu opens on another text.
    if (testi.NumeroTesti() == 1) {
        consegna.codiceConsegna = nuoviTesti;
        return Seguito::Fine;
    }
    ChiudiTesto(testi.testoCorrente);
    consegna.codiceConsegna = menuUso;
    return Seguito::Menu;
}

// Conducts the passes of one stay in the loop, and remembers over that time which archive was last
// offered to the archives program.
class Impiego {
public:
    void Conduci()
    {
        const int codice = consegna.codiceConsegna;
        // These codes ask for the menu, and previews and archives have no use to resume, so the
        // first pass does not try.
        bool daRiprendere = codice != menuUso && codice != menuRidotto && codice != aggiungiAnteprima &&
                            !InAnteprima() && !DaArchivio();
        for (;;) {
            const Seguito seguito = Passata(daRiprendere);
            // Read after the pass and not before it, because the action may have changed the code.
            const bool unaSolaAzione = consegna.codiceConsegna == ritornoImmediato || DaArchivio();
            if (seguito == Seguito::Fine || (seguito == Seguito::AzioneFatta && unaSolaAzione))
                return;
            bufferUnita.reset();
            daRiprendere = seguito == Seguito::AltroTesto;
            // Replaces whatever code brought the user here, so that the other text is taken up
            // with its last use.
            if (daRiprendere)
                consegna.codiceConsegna = riprendi;
        }
    }

private:
    // Without the archives program the text stays here, and is not offered to it again at every pass.
    void CediArchivio()
    {
        const TestoCaricato& testo = testi.Corrente();
        const std::string archivio = testo.tipoTesto == TipoTesto::Database ? testo.nomeFile : "";
        // The name is stored before the call. On the next pass the same archive matches it and
        // stays here, whereas passing through an ordinary text stores an empty name, and the
        // archive is offered anew.
        if (std::exchange(archivioRifiutato_, archivio) != archivio && !archivio.empty())
            CambiaTipoElenco();
    }

    Seguito Passata(bool daRiprendere)
    {
        CediArchivio();
        // Comes before the preparation, which would otherwise try to index a text that has no
        // contents yet.
        if (TestoNuovo())
            return PassataDiTestoNuovo();
        const Avvio avvio = PreparaCorrente(daRiprendere);
        // Asked a second time because the preparation may only now have recognised the file as an
        // archive.
        CediArchivio();

        GestioneSchermo(Schermo::Azzera);
        if (avvio == Avvio::UltimoImpiego)
            return Riprendi();

        const EsitoMenu esito = MenuImpiego(avvio == Avvio::MenuConRipresa);
        if (esito.tasto.Annullato())
            return Esegui(Azione::Uscita);
        // The check comes between the menu and the action: when it gives true, the choice is
        // dropped and the menu is shown again.
        if (ControllaTestiIndicizzati())
            return Seguito::Menu;
        if (!esito.tasto.Confermato())
            return EseguiFunzione(esito.tasto);
        const std::optional<Azione> azione = AzioneDellaVoce(esito.scelta);
        return azione ? Esegui(*azione) : Seguito::Menu;
    }

    // Converting is never proposed to someone who has only come back to a text.
    static Seguito Riprendi()
    {
        int& codice = consegna.codiceConsegna;
        if (UltimaAzione() == Azione::Editazione && DaConvertire(testi.Corrente().tipoTesto) &&
            (codice == riprendi || codice == riprendiLettura)) {
            // The code is changed as well as the menu shown, so the condition above no longer
            // holds on a later pass.
            codice = nuoviTesti;
            return Seguito::Menu;
        }
        return Esegui(Azione::Ripresa);
    }

    std::string archivioRifiutato_;
};

} // namespace

void ImpiegoTesto()
{
    Impiego().Conduci();
    // Reached once the loop has ended, so the list is stored with the changes that the last pass
    // made.
    SalvaTesti();
}

} // namespace zelto::mussardi
