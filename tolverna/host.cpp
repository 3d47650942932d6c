/*
 * Runs one job on the address book and goes back to the program that called. PrincipaleTolverna
 * starts the program, opens the book in the folder handed over, and lets Servi choose between
 * import, export and a menu of origins. Codes, arguments and answers pass between programs through
 * the shared consegna, so the order in which its fields are read and set matters.
 */
#include "tolverna/host.h"

#include "lib/files/paths.h"
#include "lib/files/spoken_paths.h"
#include "lib/frame/chain.h"
#include "lib/frame/scoped_value.h"
#include "lib/frame/start_up.h"
#include "lib/input/help_context.h"
#include "lib/menu/menu.h"
#include "lib/menu/table.h"
#include "lib/speech/foreign_words.h"
#include "lib/speech/speak.h"
#include "tolverna/book/archive.h"
#include "tolverna/transfer/export.h"
#include "tolverna/transfer/import.h"
#include "tolverna/view/name_list.h"

namespace zelto::tolverna {
namespace {

enum class Origine { Rubrica, Testo };

std::string PronunciaParola(std::string_view parola)
{
    return CercaPronuncia(
        parola,
        {{"directories", "direttrici"}, {"directory", "direttrice"}, pronuncia::database, pronuncia::jolly});
}

// Empty when the user chooses nothing.
std::string ScegliOrigine(int richiesta)
{
    // A second code left over from another job would make the chooser look for the diary's file.
    const ValoreTemporaneo archivio(consegna.codiceSecondario, 0);
    // The file or folder chosen comes back as the other program's answer.
    return EseguiProgramma(programma::farmoldi, richiesta).risultatoConsegna;
}

void Importa(Rubrica& rubrica, Origine origine)
{
    if (origine == Origine::Testo) {
        ImportaTesto(rubrica, ScegliOrigine(codice::farmoldi::scegliFileDaImportare));
        return;
    }
    Parla("Scègli disco e percòrso, da cui importàre."_it);
    // An empty choice is handed on as it is, here and for the text file above.
    ImportaRubrica(rubrica, ScegliOrigine(codice::farmoldi::scegliDatiDaImportare));
}

void MenuOrigine(Rubrica& rubrica)
{
    const std::string cartella = ParolaCartella(false);
    Parla("Importàre da:"_it);
    const TabellaMenu<Origine> origini{
        {"Disco, o " + cartella +
             "␂Importa dati di rubrìca, che èrano stati elaborati da questo programma, "
             "contenuti in un dischetto, o in una "_it +
             cartella + " del disco rìgido"_it,
         Origine::Rubrica},
        {"≡File sequenziàle␂Importa dati di rubrìca da un ≡file di testo, non necessariamente "
         "prodotto da questo programma. Il ≡file deve essere strutturato in righe. Ogni riga del "
         "≡file, deve contenère i dati di rubrica relativi ad un nominatìvo"_it,
         Origine::Testo},
    };
    const EsitoMenu esito =
        SceltaMenu({.titolo = "Importaziòne dati rubrìca: scèlta orìgine"_it, .voci = origini.Voci()});
    // Needs both a choice that has an action and a key other than a cancelling one; otherwise
    // nothing is imported.
    const auto origine = origini.AzioneA(esito.scelta);
    if (!esito.tasto.Annullato() && origine)
        Importa(rubrica, *origine);
}

void Servi(Rubrica& rubrica, int richiesta)
{
    switch (richiesta) {
    case codice::tolverna::importaRubrica:
        return Importa(rubrica, Origine::Rubrica);
    case codice::tolverna::importaTesto:
        return Importa(rubrica, Origine::Testo);
    case codice::tolverna::esporta:
        return EsportaRubrica(rubrica);
    // Any other request, with no code of its own here, lets the user choose the origin.
    default:
        return MenuOrigine(rubrica);
    }
}

} // namespace

void AvviaTolverna()
{
    AvviaProgramma(programmaRubrica,
                   {.nucleo = {.PronunciaParola = PronunciaParola}, .dialoghi = {.LeggiVoce = LeggiVoce}});
}

void PrincipaleTolverna()
{
    AvviaTolverna();
    // Shift+F1 then tells what import and export are for, wherever in them the user stands.
    ImpostaContesto(programmaRubrica);

    // Copied before the code is replaced below, because Servi still needs the request.
    const int richiesta = consegna.codiceConsegna;
    // Set before the work starts, so the caller finds it even if the book does not open or the
    // user chooses nothing. An export or the menu leaves the code alone.
    if (richiesta == codice::tolverna::importaRubrica || richiesta == codice::tolverna::importaTesto)
        consegna.codiceConsegna = codice::tolverna::importato;

    const std::string& cartellaDati = consegna.argomentoConsegna;
    // The book lives only within this if, so it is destroyed before TornaAlChiamante, which does
    // not come back. An empty folder gets no bar.
    if (auto rubrica = ApriRubrica(cartellaDati.empty() ? cartellaDati : ConBarra(cartellaDati)))
        Servi(*rubrica, richiesta);
    TornaAlChiamante();
}

std::string PassaAdAgenda(int servizio, std::string_view argomento)
{
    // Must be set before the diary starts. It stays set afterwards, which is why ScegliOrigine
    // clears it for its own call.
    consegna.codiceSecondario = servizio;
    return EseguiProgramma(programma::reridu, codice::reridu::daRubrica, argomento).risultatoConsegna;
}

} // namespace zelto::tolverna
