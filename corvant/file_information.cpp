/*
 * Splits a request into a path and two optional numbers, then looks the file up and presents what
 * it finds as a spoken list. The numbers come from the caller and are not checked against the
 * file, while length, date, time and type are obtained from the path. A file that cannot be found
 * ends in an error message instead of a list.
 */
#include "corvant/file_information.h"

#include "lib/files/file_helpers.h"
#include "lib/files/file_type.h"
#include "lib/files/paths.h"
#include "lib/files/spoken_paths.h"
#include "lib/menu/menu.h"
#include "lib/screen/messages.h"
#include "lib/speech/speak.h"
#include "lib/speech/spoken_values.h"

namespace zelto::corvant {
namespace {

// Takes ",number" off the end of the text, if it is there.
std::optional<int> StaccaNumero(std::string_view& testo)
{
    // Looks back past anything that could belong to a number; only a comma found there marks one.
    // In "A,B.TXT" the search stops at the final T, so the comma inside the name is left alone.
    const std::size_t virgola = testo.find_last_not_of("0123456789 .-");
    if (virgola == std::string_view::npos || testo[virgola] != ',')
        return std::nullopt;
    const int numero = Arrotonda(Valore(testo.substr(virgola + 1)));
    testo = testo.substr(0, virgola);
    return numero;
}

VoceMenu ConEtichetta(std::string_view testo)
{
    return VoceDiTipo(testo, TipoLista::Etichette);
}

// Gives the folder without its drive, which has an entry of its own. The folder is held in a named
// string because the view taken from it may point into its text.
VoceMenu VoceCartella(std::string_view percorso)
{
    const std::string cartella = DividiPercorso(percorso).cartella;
    const std::string_view sottoLaRadice = Dopo(cartella, '\\');
    if (sottoLaRadice.empty())
        return "Radice";
    return ConEtichetta(ParolaCartella(false) + ": " + PercorsoParlato({}, sottoLaRadice));
}

VoceMenu VoceTipo(TipoTesto tipo)
{
    switch (tipo) {
    case TipoTesto::Ascii:
        return "≡File di testo, in formàto ASCII"_it;
    case TipoTesto::Wordstar:
        return "≡File documénto di Wòrdstar"_it;
    case TipoTesto::Wordstar6:
        return "≡File documénto di Wòrdstar 6"_it;
    case TipoTesto::Wordstar2000:
        return "≡File documénto di Wòrdstar 2000"_it;
    case TipoTesto::WordDos:
        return "Testo di Word, per DOS";
    case TipoTesto::Write:
        return "Testo di ≡Write, per Wìndows"_it;
    case TipoTesto::WordWindows2:
        return "Testo di Word, per Wìndows, versione 2"_it;
    case TipoTesto::WordWindows6:
        return "Testo di Word, per Wìndows, versione 6"_it;
    case TipoTesto::Html:
        return "Tèsto ≡HTML"_it;
    case TipoTesto::NonLeggibile:
        return "≡File binàrio non leggìbile"_it;
    case TipoTesto::Database:
        return "≡File di ≡database"_it;
    // An unknown type leaves the switch for the empty entry below, which still takes its place in
    // the list.
    case TipoTesto::Sconosciuto:
        break;
    }
    return {};
}

void AggiungiEstensione(std::vector<VoceMenu>& voci, const RichiestaFile& richiesta)
{
    // A request with a single number has pages but no lines, so it adds nothing here.
    if (richiesta.righe <= 0)
        return;
    // From two pages up only the pages are told; the line count is spoken just for undivided text.
    if (richiesta.pagine >= 2) {
        voci.push_back("Il testo è suddiviso in"_it + NumeroConSegno(richiesta.pagine) + " pagine");
        return;
    }
    voci.push_back("Il testo non è suddiviso in pagine"_it);
    voci.push_back(richiesta.righe == 1 ? "Contiene una riga"
                                        : "Contiene" + NumeroConSegno(richiesta.righe) + " righe");
}

} // namespace

RichiestaFile ScomponiRichiestaFile(std::string_view argomento)
{
    // Numbers come off from the right, so the order of these two calls matters. "X,3,120" yields
    // 120 and then 3, giving 3 pages and 120 lines; "X,3" yields only 3, which counts as pages
    // with 0 lines.
    const std::optional<int> ultimo = StaccaNumero(argomento);
    const std::optional<int> penultimo = StaccaNumero(argomento);
    return {.percorso = Rifila(argomento),
            .pagine = penultimo.value_or(ultimo.value_or(0)),
            .righe = penultimo ? ultimo.value_or(0) : 0};
}

void InformazioniFile(const RichiestaFile& richiesta)
{
    const CambiaTono tono(Tono::Normale);

    // Blanks are padding, unless they belong to a long name.
    const std::string percorso =
        DataOraFile(richiesta.percorso) ? richiesta.percorso : TogliSpazi(richiesta.percorso);
    // When this fails, neither the path as given nor the one without blanks was found, and the
    // message names the latter.
    const Result<LunghezzaEData> file = DataOraFile(percorso);
    if (!file) {
        MessaggioErrore("≡File non trovàto: "_it + NomeMarcato(percorso));
        return;
    }

    const auto [data, ora] = DecodificaDataOra(file->dataOra);
    std::vector<VoceMenu> voci{
        ConEtichetta("Disco: " + std::string{UnitaDi(percorso)}),
        VoceCartella(percorso),
        ConEtichetta("≡File: "_it + DividiPercorso(percorso).nome),
        ConEtichetta("Lunghezza:" + NumeroConSegno(file->lunghezza) + " ≡byte"_it),
        ConEtichetta("Data: " + DataParlata(data)),
        ConEtichetta("Ora: " + OraParlata(ora)),
        VoceTipo(RiconosciTipoFile(percorso)),
    };
    // Added after the fixed entries, so the extent is heard last.
    AggiungiEstensione(voci, richiesta);
    SceltaMenu({.titolo = "Informaziòni sul ≡file"_it, .voci = std::move(voci), .modo = ModoMenu::Lista});
}

} // namespace zelto::corvant
