#include "farmoldi/browser/chooser.h"

#include "farmoldi/browser/disk_menu.h"
#include "farmoldi/browser/extensions.h"
#include "farmoldi/browser/file_menu.h"
#include "farmoldi/browser/folder_menu.h"
#include "farmoldi/browser/outside_programs.h"
#include "farmoldi/browser/typed_names.h"
#include "farmoldi/names/paths.h"
#include "lib/files/spoken_paths.h"
#include "lib/frame/chain.h"
#include "lib/frame/codes.h"
#include "lib/libasm/disk.h"
#include "lib/menu/table.h"
#include "lib/text/strings.h"

namespace zelto::farmoldi {

namespace {

using Scelto = std::optional<std::string>;

enum class Via { Nessuna, Guidata, Diretta, Seriale };

Via ChiediVia(const RichiestaScelta& richiesta, Via ultima)
{
    if (richiesta.modo != ModoScelta::Menu && richiesta.modo != ModoScelta::MenuConSeriale)
        return richiesta.modo == ModoScelta::Diretta ? Via::Diretta : Via::Guidata;

    const std::string_view oggetto =
        richiesta.genere == Genere::Cartella ? "disco e percorso"_it : "≡file"_it;
    TabellaMenu<Via> vie{
        {"Scèlta guidàta␂Scèlta di un "_it + oggetto +
             " mediante consultazione delle cartèlle di un disco"_it,
         Via::Guidata},
        {"Scèlta diretta␂Scèlta di un "_it + oggetto +
             " mediante digitazione del disco e della cartèlla in cui si trova e del suo nome"_it,
         Via::Diretta},
    };
    if (richiesta.modo == ModoScelta::MenuConSeriale) {
        vie.Aggiungi("Ricezione, da porta seriale␂Ricezione di un ≡file, da un dispositivo collegato alla "
                     "porta seriale"_it,
                     Via::Seriale);
    }
    const EsitoMenu esito = SceltaMenu(
        {.titolo = "tipo di scèlta del "_it + oggetto, .voci = vie.Voci(), .scelta = vie.Posto(ultima)});
    return esito.tasto.Confermato() ? vie.AzioneA(esito.scelta).value_or(Via::Nessuna) : Via::Nessuna;
}

Scelto RiceviDaSeriale()
{
    const std::string ricevuto =
        EseguiProgramma(programma::corvant, codice::corvant::riceviTemporaneo).risultatoConsegna;
    return FileNonVuoto(ricevuto) ? Scelto(ricevuto) : std::nullopt;
}

Scelto DalMenuDeiFile(Navigazione& navigazione, const std::string& nome,
                      const std::optional<EstensioniScelte>& estensioni = {})
{
    RichiestaElenco richiesta = {
        .titolo = "≡file "_it + (navigazione.genere == Genere::Programmi ? "eseguìbili "_it : ","_it) +
                  PercorsoParlato("in", navigazione.cartella) +
                  (estensioni ? ", con " + estensioni->Frase() : "") + '.',
        .modo = navigazione.multipla ? SceltaTra::PiuFile : SceltaTra::UnFile,
        .nome = nome,
    };
    if (estensioni)
        richiesta.elencata = [&](std::string_view nome) { return estensioni->Comprende(nome); };

    const EsitoElenco esito = MenuFile(navigazione.elenco, richiesta, navigazione.ordinamento);
    if (esito.cartella)
        navigazione.VaiA(*esito.cartella);
    return esito.file;
}

Scelto EseguiAzione(Navigazione& navigazione, const std::string& nome)
{
    const Elenco& elenco = navigazione.elenco;
    switch (navigazione.azione) {
    case AzioneCartella::Conferma:
        return ConBarra(navigazione.cartella);
    case AzioneCartella::UnicoFile:
        return PercorsoCompleto(elenco.cartella, elenco.file.front().nome);
    case AzioneCartella::IndicaNome:
        return IndicaNome(navigazione, nome);
    case AzioneCartella::MenuCompleto:
        return DalMenuDeiFile(navigazione, nome);
    case AzioneCartella::PerEstensione: {
        const auto estensioni = MenuEstensioni(elenco);
        return estensioni ? DalMenuDeiFile(navigazione, nome, estensioni) : std::nullopt;
    }
    case AzioneCartella::Tutti:
        return ElencoSelezionati(elenco, MarcheMenu(elenco.file.size(), Marca::Scelta));
    case AzioneCartella::CreaFile:
        return NomeDaCreare(navigazione);
    case AzioneCartella::Ricerca:
    case AzioneCartella::RicercaParola:
        return RicercaFile({.cartella = navigazione.cartella,
                            .genere = navigazione.genere,
                            .perParola = navigazione.azione == AzioneCartella::RicercaParola,
                            .multipla = navigazione.multipla});
    default:
        return std::nullopt;
    }
}

Scelto Naviga(Navigazione& navigazione, const std::string& nome)
{
    while (MenuCartella(navigazione) != AzioneCartella::Nessuna) {
        if (Scelto scelto = EseguiAzione(navigazione, nome))
            return scelto;
    }
    return std::nullopt;
}

// False after Esc.
bool ScegliDisco(Navigazione& navigazione, const std::string& partenza)
{
    const auto disco = MenuDisco(partenza);
    if (disco)
        navigazione.VaiA(disco->allaRadice || disco->unita != partenza.front() ? Radice(disco->unita)
                                                                               : partenza);
    return disco.has_value();
}

} // namespace

std::optional<std::string> SceltaFile(const RichiestaScelta& richiesta)
{
    auto [partenza, nome] = DividiSpecifica(richiesta.partenza);
    Navigazione navigazione = {.cartella = partenza,
                               .genere = richiesta.genere,
                               .multipla = richiesta.multipla,
                               .daConservare = richiesta.daConservare};
    if (richiesta.modo == ModoScelta::Elenco)
        return EntraNellaCartella(navigazione) ? DalMenuDeiFile(navigazione, nome) : std::nullopt;
    if (richiesta.modo == ModoScelta::DallaRadice) {
        navigazione.VaiA(Radice(partenza.front()));
        return Naviga(navigazione, nome);
    }

    for (Via via = ChiediVia(richiesta, Via::Nessuna); via != Via::Nessuna; via = ChiediVia(richiesta, via)) {
        if (via == Via::Seriale)
            return RiceviDaSeriale();
        if (via == Via::Diretta) {
            const PercorsoScritto scritto =
                SceltaDiretta(richiesta.partenza, richiesta.genere, richiesta.multipla);
            if (!scritto.campoLasciato || richiesta.modo == ModoScelta::Diretta)
                return scritto.percorso;
        } else if (ScegliDisco(navigazione, partenza)) {
            if (Scelto scelto = Naviga(navigazione, nome))
                return scelto;
            if (richiesta.partenza.empty())
                partenza = navigazione.cartella;
            if (EsisteCartella(partenza) != Esistenza::Cartella)
                partenza = Radice(partenza.front());
        } else if (richiesta.modo != ModoScelta::Menu) {
            break;
        }
    }
    return std::nullopt;
}

} // namespace zelto::farmoldi
