#include "rezadiva/host.h"

#include "lib/frame/chain.h"
#include "lib/frame/start_up.h"
#include "lib/screen/messages.h"
#include "rezadiva/address.h"
#include "rezadiva/editor.h"
#include "rezadiva/free_search.h"
#include "rezadiva/street_list.h"

namespace zelto::rezadiva {
namespace {

enum class Funzione { Consultazione = 1, Elenco, Immissione, Modifica };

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

std::vector<VoceMenu> VociPrincipali()
{
    const auto conStrade = [](std::string_view voce) { return VoceMenu(NumeroStrade() > 0 ? voce : ""); };
    return {
        conStrade(
            "Consultazione␂Consultazione dei dati relatìvi ad una strada, che sarà scèlta scrivèndone il nome"_it),
        conStrade("Elènco strade␂Accèsso ad un menù che elènca tutte le strade registràte nello stradàrio, "
                  "da cui se ne può scègliere una per consultàrne i dati"_it),
        "Immissione",
        conStrade("Modìfica"_it),
        "Ritorno␄15"_it,
    };
}

void MenuRezadivao()
{
    if (!ApriRezadivao())
        return;

    for (int scelta = 0;;) {
        const auto esito =
            SceltaMenu({.titolo = "Stradàrio di Roma"_it, .voci = VociPrincipali(), .scelta = scelta});
        if (esito.tasto.Annullato())
            return;

        scelta = esito.scelta;
        switch (static_cast<Funzione>(scelta)) {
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
            if (ElencoStrade())
                ImmissioneStrada(Immissione::Modifica);
            break;
        }
    }
}

} // namespace

void PrincipaleRezadiva()
{
    AvviaProgramma(programma::rezadiva, {.LeggiVoce = VoceStrada});

    std::string& indirizzo = consegna.argomentoConsegna;
    if (consegna.codiceConsegna == codice::rezadiva::completaIndirizzo)
        indirizzo = CompletaIndirizzo(indirizzo);
    else if (consegna.codiceConsegna == codice::rezadiva::inserisciStrada)
        indirizzo = InserisciStrada(indirizzo, consegna.codiceSecondario);
    else
        MenuRezadivao();
    TornaAlChiamante();
}

} // namespace zelto::rezadiva
