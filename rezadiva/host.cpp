/*
 * Runs the program in one of two ways, by the code handed over: an address service that puts its
 * answer back in consegna, or the directory's own menu. In the menu, the search by name and the
 * full list both set stradaCorrente, which the list uses as its opening place and the form as the
 * street to change. Each path ends by going back to the calling program.
 */
#include "rezadiva/host.h"

#include "lib/frame/chain.h"
#include "lib/frame/start_up.h"
#include "lib/input/help_context.h"
#include "lib/menu/table.h"
#include "lib/screen/messages.h"
#include "rezadiva/address.h"
#include "rezadiva/editor.h"
#include "rezadiva/free_search.h"
#include "rezadiva/street_list.h"

namespace zelto::rezadiva {
namespace {

enum class Funzione { Consultazione, Elenco, Immissione, Modifica, Ritorno };

// The list opens on stradaCorrente, so after a search the user lands on the street found and can
// still move to another before confirming.
void ConsultaDaElenco()
{
    if (ElencoStrade())
        ConsultazioneStrada(LeggiStrada(stradaCorrente));
}

void ConsultaPerNome()
{
    const Campo campo{.descrittore = {55, tipoCampo::libero, "Strada␂da consultare"_it},
                      .storico = "REZADIVA"};
    EsitoCampo scritto = EditaCampo(campo);
    // Empty text is asked for again before the search; Esc leaves with stradaCorrente as it was.
    for (; !scritto.tasto.Annullato() && scritto.valore.empty(); scritto = EditaCampo(campo))
        FinestraParlata(chiediUnNome, Tono::Avviso);
    if (scritto.tasto.Annullato())
        return;

    stradaCorrente = RicercaLibera(scritto.valore);
    if (stradaCorrente == 0)
        FinestraParlata("Non trovato: " + scritto.valore);
    else
        ConsultaDaElenco();
}

TabellaMenu<Funzione> FunzioniPrincipali()
{
    // In an empty directory the three items that need a street get an empty text, while Immissione
    // and Ritorno keep theirs.
    const auto conStrade = [](std::string_view voce) { return VoceMenu(NumeroStrade() > 0 ? voce : ""); };
    return {
        {conStrade(
             "Consultazione␂Consultazione dei dati relatìvi ad una strada, che sarà scèlta scrivèndone il nome"_it),
         Funzione::Consultazione},
        {conStrade("Elènco strade␂Accèsso ad un menù che elènca tutte le strade registràte nello stradàrio, "
                   "da cui se ne può scègliere una per consultàrne i dati"_it),
         Funzione::Elenco},
        {"Immissione", Funzione::Immissione},
        {conStrade("Modìfica"_it), Funzione::Modifica},
        {VoceConTasto("Ritorno", {CodiceTasto::Esc}), Funzione::Ritorno},
    };
}

void MenuRezadivao()
{
    if (!ApriRezadivao())
        return;
    // Shift+F1 then tells what the directory is for, wherever in it the user stands.
    ImpostaContesto("STRADE");

    for (int scelta = 0;;) {
        // Built again at each turn, since Immissione may have added the first street.
        const TabellaMenu<Funzione> funzioni = FunzioniPrincipali();
        const auto esito =
            SceltaMenu({.titolo = "Stradàrio di Roma"_it, .voci = funzioni.Voci(), .scelta = scelta});
        const auto funzione = funzioni.AzioneA(esito.scelta);
        // Opened anew, because the main menu can be called up from here and lead to a second run.
        if (esito.tasto.Annullato() || !funzione || !ApriRezadivao())
            return;

        scelta = esito.scelta;
        switch (*funzione) {
        case Funzione::Consultazione:
            ConsultaPerNome();
            break;
        case Funzione::Elenco:
            ConsultaDaElenco();
            break;
        case Funzione::Immissione:
            ImmissioneStrada(Immissione::Nuova);
            break;
        case Funzione::Modifica:
            // The list must come first: it sets stradaCorrente, which the form loads.
            if (ElencoStrade())
                ImmissioneStrada(Immissione::Modifica);
            break;
        case Funzione::Ritorno: // chosen by a macro, which does not turn it into Esc
            return;
        }
    }
}

} // namespace

void PrincipaleRezadiva()
{
    // VoceStrada must be in place before the list opens, as ElencoStrade passes a count and no
    // texts.
    AvviaProgramma(programma::rezadiva, {.dialoghi = {.LeggiVoce = VoceStrada}});

    const std::string indirizzo = consegna.argomentoConsegna;
    if (consegna.codiceConsegna == codice::rezadiva::completaIndirizzo)
        consegna.argomentoConsegna = CompletaIndirizzo(indirizzo);
    else if (consegna.codiceConsegna == codice::rezadiva::inserisciStrada)
        consegna.argomentoConsegna = InserisciStrada(indirizzo, consegna.codiceSecondario);
    else
        MenuRezadivao();
    TornaAlChiamante();
}

} // namespace zelto::rezadiva
