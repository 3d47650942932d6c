// Bringing earlier texts into the field: from its own history and from the clipboard.

#include "lib/field/editor.h"
#include "lib/field/history.h"
#include "lib/menu/menu_file.h"
#include "lib/menu/table.h"
#include "lib/screen/messages.h"
#include "lib/speech/signals.h"

namespace zelto::editor {
namespace {

enum class VoceAppunti { Copia, Aggiungi, Inserisci, Leggi };

// The lines of the menu file CAMPOAPP, in its order, by their texts.
const TabellaMenu<VoceAppunti> vociAppunti{
    {"Còpia il campo negli appunti"_it, VoceAppunti::Copia},
    {"Aggiùngi il campo agli appunti"_it, VoceAppunti::Aggiungi},
    {"Inserìsci nel campo una voce degli appunti"_it, VoceAppunti::Inserisci},
    {"Lèggi gli appunti"_it, VoceAppunti::Leggi},
};

std::size_t NuovoPosto(const Storico& storico, CodiceTasto tasto)
{
    const std::size_t inCorso = storico.voci.size();
    if (tasto == CodiceTasto::PaginaSotto || storico.voci.empty())
        return inCorso;
    if (tasto == CodiceTasto::PaginaSopra)
        return 0;
    if (tasto == CodiceTasto::Sotto)
        return std::min(storico.posto + 1, inCorso);
    if (storico.posto > 0)
        return storico.posto - 1;
    Clic();
    return inCorso - 1;
}

MarcheMenu VociPossibili(bool campoVuoto, bool appuntiVuoti)
{
    MarcheMenu marche(vociAppunti.Numero(), Marca::Libera);
    const auto offri = [&](VoceAppunti voce, bool possibile) {
        marche.Imposta(vociAppunti.Posto(voce), possibile ? Marca::Libera : Marca::Assente);
    };
    offri(VoceAppunti::Copia, !campoVuoto && appuntiVuoti);
    offri(VoceAppunti::Aggiungi, !campoVuoto && !appuntiVuoti);
    offri(VoceAppunti::Inserisci, !appuntiVuoti);
    offri(VoceAppunti::Leggi, !appuntiVuoti);
    return marche;
}

void InserisciAppunto(Stato& stato, int piuRecente)
{
    const std::string storico = FileStorico(storicoAppunti);
    const EsitoMenu esito = MenuDaFile(storico, {.titolo = "Appunti", .scelta = piuRecente});
    const std::vector<std::string> appunti = RigheDelMenu(storico);
    if (!esito.tasto.Confermato() || esito.scelta > std::ssize(appunti))
        return;

    // The text as it was kept, not as a menu shows it.
    stato.valore.insert(stato.posizione - 1, appunti[esito.scelta - 1]);
    if (Lunghezza(stato.valore) > stato.massimo) {
        MessaggioErrore("Troncamento, per lunghezza campo superata.");
        stato.valore.resize(stato.massimo);
    }
    stato.modificato = true;
    Mostra(stato);
    ParlaValore(stato);
}

} // namespace

void SfogliaStorico(Stato& stato, CodiceTasto tasto)
{
    if (!stato.storico) {
        stato.storico = Storico{.voci = IndiceStorico(FileStorico(stato.campo.storico))};
        stato.storico->posto = stato.storico->voci.size();
    }
    Storico& storico = *stato.storico;
    if (storico.posto == storico.voci.size()) {
        storico.inCorso = stato.valore;
        storico.modificato = stato.modificato;
    }

    // The place moves even onto an entry that does not fit, so that the next key gets past it.
    storico.posto = NuovoPosto(storico, tasto);
    if (storico.posto == storico.voci.size()) {
        stato.valore = storico.inCorso;
        stato.modificato = storico.modificato;
    } else if (SostituisciTutto(stato, storico.voci[storico.posto])) {
        stato.modificato = false;
    } else {
        return;
    }

    stato.posizione = 1;
    Mostra(stato);
    if (stato.valore.empty())
        MessaggioErrore("Campo vuoto");
    else
        ParlaValore(stato);
}

void ScambiaConAppunti(Stato& stato)
{
    if (stato.campo.storico == storicoAppunti) {
        MessaggioErrore("Stai già lavorando nel campo di immissione appunti. Il tasto: Còntrol B, qui non ha "
                        "effetto. Per recuperare appunti precedenti, puoi usare il tasto: Sopra."_it);
        return;
    }
    const int appunti = static_cast<int>(IndiceStorico(FileStorico(storicoAppunti)).size());
    if (stato.valore.empty() && appunti == 0) {
        MessaggioErrore("Questo campo, e gli appunti, sono entrambi vuoti.");
        return;
    }

    Menu menu{.titolo = "scambio dati tra il campo: " + stato.Titolo() + ", e gli appunti",
              .marche = VociPossibili(stato.valore.empty(), appunti == 0)};
    EsitoMenu esito = MenuDaFile("CAMPOAPP", menu);
    while (esito.tasto.Confermato() && vociAppunti.AzioneA(esito.scelta) == VoceAppunti::Leggi) {
        MenuDaFile(FileStorico(storicoAppunti), {.titolo = "Appunti", .modo = ModoMenu::Lista});
        menu.scelta = vociAppunti.Posto(VoceAppunti::Inserisci);
        esito = MenuDaFile("CAMPOAPP", menu);
    }
    const auto voce = vociAppunti.AzioneA(esito.scelta);
    if (!esito.tasto.Confermato())
        return;
    if (voce == VoceAppunti::Inserisci)
        InserisciAppunto(stato, appunti);
    else if (voce == VoceAppunti::Copia || voce == VoceAppunti::Aggiungi)
        CopiaAppunti(stato.valore);
}

} // namespace zelto::editor
