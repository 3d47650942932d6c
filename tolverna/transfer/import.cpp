/*
 * Brings entries into the user's book from a text file or from another book. Both routes check the
 * book, let the user take all the names or choose some, and end in RegistraESalva, which reopens
 * the book, runs the storing step passed to it and saves. Choosing from a text first turns it into
 * a temporary book, so that the same list of names serves both sources. The storing functions
 * change only the book in memory.
 */
#include "tolverna/transfer/import.h"

#include "lib/files/file_helpers.h"
#include "lib/files/file_messages.h"
#include "lib/files/spoken_paths.h"
#include "lib/menu/table.h"
#include "lib/screen/messages.h"
#include "lib/speech/speak.h"
#include "lib/speech/spoken_values.h"
#include "tolverna/book/book_files.h"
#include "tolverna/transfer/data_folder.h"
#include "tolverna/transfer/text_line.h"
#include "tolverna/view/name_list.h"

#include <functional>

namespace zelto::tolverna {
namespace {

constexpr CodiceTasto tastoInformazioni = CodiceTasto::F5;

// Whether all the names are to be imported.
const TabellaMenu<bool> tutti{{"Tutti", true}, {"Nominatìvi da scègliere"_it, false}};

Menu MenuQualiDati()
{
    return {.titolo = "Dati da importare nella rubrica", .voci = tutti.Voci()};
}

EsitoMenu ChiediQualiDati(const Menu& menu)
{
    Parla("Quali dati vuoi importare:");
    return SceltaMenu(menu);
}

void MostraInformazioni(const Rubrica& origine)
{
    const int quanti = origine.nomi.Numero();
    // If the date of the file cannot be read, an empty value is decoded in its place and the
    // window opens all the same.
    const DataOra quando = DecodificaDataOra(
        DataOraFile(PercorsoDi(origine.cartellaDati, FileRubrica::Nomi)).ValueOr({}).dataOra);
    SceltaMenu({.titolo = "Informazioni sui dati da importare",
                .voci = {"Dati di rubrica " + PercorsoParlato("in", origine.cartellaDati),
                         quanti == 1 ? std::string("È contenuto: un nominatìvo."_it)
                                     : "Sono contenuti:" + NumeroConSegno(quanti) + " nominatìvi"_it,
                         "L'ultimo aggiornamento risale alla data: " + DataParlata(quando.data) +
                             ", ora: " + OraParlata(quando.ora)},
                .modo = ModoMenu::Lista});
}

std::optional<Elenco> ScegliNominativi(const Rubrica& origine)
{
    Elenco elenco = ElencoCompleto(origine);
    if (!ElencoNominativi(origine, elenco, {.suffisso = "per l'importazione"}).Confermato())
        return std::nullopt;
    return elenco;
}

std::optional<Elenco> ScegliDati(const Rubrica& origine)
{
    Menu menu = MenuQualiDati();
    // The key offered here must be the same as tastoInformazioni, which the loop below tests.
    menu.funzioniLocali = {{{CodiceTasto::F5, "Informazioni sui dati da importare"}}};
    // Only cancelling this question leaves without a choice. Cancelling the list of names, or
    // closing the information window, comes back here with the cursor on the same item.
    for (;;) {
        const EsitoMenu esito = ChiediQualiDati(menu);
        menu.scelta = esito.scelta;
        if (esito.tasto.Annullato())
            return std::nullopt;
        // The information key is tested before the chosen item. It arrives with the item under the
        // cursor, and would otherwise be taken as the answer "all" or "chosen names".
        if (esito.tasto == tastoInformazioni)
            MostraInformazioni(origine);
        else if (tutti.AzioneA(esito.scelta).value_or(false))
            return ElencoCompleto(origine, Marca::Scelta);
        else if (auto elenco = ScegliNominativi(origine))
            return elenco;
    }
}

// What was stored before an interruption or a failure is kept.
void RegistraESalva(Rubrica& rubrica, const std::function<StatoCopia()>& registra)
{
    // While the user was choosing, another import may have been run from the main menu.
    if (!RiapriRubrica(rubrica))
        return;
    // Runs after the reopening because the functions passed in hold the same book by reference,
    // and must add their entries to its latest contents.
    const StatoCopia stato = registra();
    // The save comes first in the condition, so it is carried out whatever the storing step
    // returned. The closing notice needs both a successful save and a step that did not fail, as a
    // failure has already been explained.
    if (SalvaRubrica(rubrica) && stato != StatoCopia::Fallita)
        AvvisoFineCopia("Importaziòne"_it, stato);
}

} // namespace

void ImportaTesto(Rubrica& rubrica, std::string_view percorso)
{
    if (percorso.empty() || !RubricaIntegra(rubrica))
        return;
    // This menu is used without the information key, which describes a book on disk and has
    // nothing to show for a text.
    const EsitoMenu quali = ChiediQualiDati(MenuQualiDati());
    if (quali.tasto.Annullato())
        return;

    Messaggio("Attendere,");
    const auto testo = platform::ReadFile(percorso);
    if (!testo) {
        MessaggioErrore("Attenziòne. Non è possìbile lèggere il "_it + FileCitato(percorso) + '.');
        return;
    }
    if (tutti.AzioneA(quali.scelta).value_or(false)) {
        RegistraESalva(rubrica, [&] { return RegistraTesto(rubrica, *testo); });
        return;
    }

    // The names to choose from make a book that never reaches a disk, where it could meet a real one.
    Rubrica provvisoria;
    // The result is not looked at: if storing stops early, the names gathered until then are still
    // offered.
    RegistraTesto(provvisoria, *testo);
    // A name that is already in the user's book is met only in this second copy, since the
    // temporary book knows just the names of the text.
    if (const auto elenco = ScegliNominativi(provvisoria))
        RegistraESalva(rubrica, [&] { return CopiaSelezionati(provvisoria, *elenco, rubrica); });
}

void ImportaRubrica(Rubrica& rubrica, std::string_view percorso)
{
    // The path names a file, while the functions that follow need its folder. A refusal has
    // already been spoken by the check.
    const auto cartella = VerificaCartellaDati(percorso);
    if (!cartella || !RubricaIntegra(rubrica))
        return;
    const auto origine = LeggiRubrica(*cartella);
    if (!origine)
        return;

    // Without its chains, a book is good only if no entry has any.
    if (!FileNonVuoto(PercorsoDi(*cartella, FileRubrica::Catene)) && !RubricaIntegra(*origine))
        return;
    if (const auto elenco = ScegliDati(*origine))
        RegistraESalva(rubrica, [&] { return CopiaSelezionati(*origine, *elenco, rubrica); });
}

StatoCopia RegistraTesto(Rubrica& rubrica, std::string_view testo)
{
    // One Copia serves all the lines. Its categories and its map stay empty, because an entry made
    // from a line of text carries no categories.
    Copia copia{rubrica};
    for (const std::string& riga : RigheDelTesto(testo)) {
        if (const StatoCopia stato = RegistraNominativo(copia, NominativoDaRiga(riga));
            stato != StatoCopia::Regolare)
            return stato;
    }
    return StatoCopia::Regolare;
}

} // namespace zelto::tolverna
