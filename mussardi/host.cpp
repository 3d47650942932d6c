#include "mussardi/host.h"

#include "lib/files/file_helpers.h"
#include "lib/frame/chain.h"
#include "lib/frame/start_up.h"
#include "lib/screen/messages.h"
#include "lib/speech/foreign_words.h"
#include "lib/text/work_files.h"
#include "mussardi/editor_requests.h"
#include "mussardi/hand_overs.h"
#include "mussardi/links.h"
#include "mussardi/list/date_check.h"
#include "mussardi/list/list_menus.h"
#include "mussardi/list/private_folder.h"
#include "mussardi/list/slots.h"
#include "mussardi/save/saving.h"
#include "mussardi/search_dialog.h"
#include "mussardi/use/use_loop.h"

#include <algorithm>

namespace zelto::mussardi {
namespace {

using namespace codice::mussardi;

std::string PronunciaParola(std::string_view parola)
{
    return CercaPronuncia(parola,
                          {pronuncia::byte, pronuncia::computer, pronuncia::directory, pronuncia::file,
                           pronuncia::write, pronuncia::database, pronuncia::html, pronuncia::internet});
}

void IniziaTestoSingolo()
{
    if (!IniziaEsecuzioneAnnidata())
        Rispondi(nuoviTesti);
    const std::string percorso = consegna.argomentoConsegna;
    RidimensionaTesti(1);
    testi.statoListaTesti = StatoLista::Annidata;
    testi.testoCorrente = 1;
    testi.Corrente() = {
        .nomeFile = percorso, .titoloTesto = NomeFileParlato(percorso), .ultimoImpiego = {Azione::Lettura}};
    consegna.codiceConsegna = riprendiLettura;
    SalvaTesti();
}

void CaricaLista()
{
    if (consegna.codiceConsegna == nuoviTesti) {
        CancellaFileModello(FileParoleIgnorate());
        CancellaFileModello(FileSegnali());
        DimenticaEsecuzioneAnnidata();
    }
    if (!RiprendiLavoroSospeso() || !LeggiTesti())
        Termina(nuoviTesti);
    if (testi.NumeroTesti() == 0) {
        MessaggioErrore("Non c'è nessùn testo caricàto."_it);
        Termina(nuoviTesti);
    }
    testi.testoCorrente = std::clamp(testi.testoCorrente, 1, testi.NumeroTesti());
    // Only the current text is indexed at once, but the dates of all will be checked.
    for (int slot = 1; consegna.codiceConsegna == nuoviTesti && slot <= testi.NumeroTesti(); ++slot) {
        if (testi.Slot(slot).numeroRighe == 0 && testi.Slot(slot).modifichePendenti == 0)
            AnnotaImpronta(slot);
    }
}

// The requests that are answered without the use menu. Returns for any other, or when the program that should
// get the answer is not there.
void ServiRichiesta()
{
    switch (consegna.codiceConsegna) {
    case richiestaUnione:
        return ServiRichiestaUnione();
    case salvaPoiLeggi:
    case salvaPoiMenu:
        SalvaEFinisci();
    case aggiungiNote:
        AggiungiNote();
    case soloIndice:
        RispondiConLista(AggiornaIndice() ? codice::ritorno::testiCambiati : nuoviTesti);
    case accantonaModifiche:
        // A failure has been told, and the caller takes the list as it is.
        std::ignore = SalvaTestoCorrente();
        RispondiConLista(codice::ritorno::testiCambiati);
    case editazioneAnnullata:
    case editazioneConclusa:
        RitornoDallEditore();
    case ricerca:
    case opzioniRicerca:
    case ripetiRicerca:
        DialogoRicerca();
    case modoSostituzione:
        ScelteSostituzione();
    default:
        break;
    }
}

void TornaAlMenu()
{
    if (testi.statoListaTesti == StatoLista::Annidata) {
        if (Concluso(SalvaTuttiITesti(ModoSalvataggio::ChiediConTitolo)))
            Termina(menuUso);
    } else if (!CollegamentiInSospeso()) {
        ControllaDate();
    } else if (TornaDalCollegamento()) {
        consegna.codiceConsegna = riprendi;
    }
}

// Does what the code asks for before the use menu, and leaves the code that tells how that is to begin.
void PreparaImpiego()
{
    int& codice = consegna.codiceConsegna;
    if (codice == codice::ritorno::testiCambiati || codice == codice::ritorno::segnaliCambiati)
        codice = testi.Corrente().numeroRighe != 0 ? menuUso : rifaiIndice;

    switch (codice) {
    case dopoGestioneFile:
        codice = rifaiIndice;
        break;
    case riprendi:
        ControllaDate();
        break;
    case menuUso:
        TornaAlMenu();
        break;
    case comandoTesti:
        ComandoTestiCaricati(static_cast<CodiceTasto>(consegna.codiceSecondario));
        codice = riprendi;
        break;
    case salvaTuttiEdEsci:
        switch (SalvaTuttiITesti(ModoSalvataggio::ChiediConTitolo)) {
        case EsitoSalvataggio::Abbandonato:
            codice = menuUso;
            break;
        case EsitoSalvataggio::NonRiuscito:
            // The user has heard why. The text keeps its original and its edits, to be asked for again at
            // the next start, rather than holding the user here each time.
            Termina(zelto::codice::farmoldi::dopoTesti);
        default:
            ConcludiLavoro();
        }
        break;
    case aggiungiAnteprima:
        if (!AggiungiTesto(consegna.argomentoConsegna, "Anteprìma di stàmpa, di: "_it))
            Termina(nuoviTesti);
        SalvaTesti();
        break;
    case seguiCollegamento:
        SeguiCollegamento(consegna.argomentoConsegna);
        codice = riprendi;
        break;
    default:
        break;
    }
}

// With these codes the caller has itself rewritten the file.
bool FileRiscritto(int codice)
{
    return codice == soloIndice || codice == editazioneAnnullata || codice == editazioneConclusa;
}

} // namespace

void PrincipaleMussardi()
{
    AvviaProgramma(programma::mussardi,
                   {.nucleo = {.PronunciaParola = PronunciaParola, .AttributiZavaro = AttributiZavaro}});

    if (consegna.codiceConsegna == rispostaUnione)
        Rispondi(RispostaUnione(consegna.argomentoConsegna) ? rispostaUnione : nuoviTesti);

    if (consegna.codiceConsegna == testoSingolo) {
        IniziaTestoSingolo();
    } else {
        CaricaLista();
        if (!FileRiscritto(consegna.codiceConsegna))
            ControllaTestiInSospeso();
        ServiRichiesta();
        PreparaImpiego();
    }
    ImpiegoTesto();
    Termina(consegna.codiceConsegna);
}

} // namespace zelto::mussardi
