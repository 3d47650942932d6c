/*
 * Turns a name typed in a field into a path that can be used. The text goes through the same
 * stages in varying measure: it is completed with a folder, a pattern or an extension, a pattern
 * opens a list to choose from, and the outcome is checked against the disk. An empty result means
 * that nothing was chosen. Direct choice asks again after a bad entry, whereas the two functions
 * that work in the current folder give up and leave the next step to their caller.
 */
#include "farmoldi/browser/typed_names.h"

#include "farmoldi/browser/file_menu.h"
#include "farmoldi/disk/deletion.h"
#include "farmoldi/disk/disk_errors.h"
#include "farmoldi/names/name_check.h"
#include "farmoldi/names/paths.h"
#include "lib/field/field.h"
#include "lib/files/file_messages.h"
#include "lib/files/spoken_paths.h"
#include "lib/frame/chain.h"
#include "lib/frame/codes.h"
#include "lib/menu/table.h"
#include "lib/screen/messages.h"
#include "lib/speech/speak.h"
#include "lib/text/strings.h"

namespace zelto::farmoldi {

namespace {

constexpr std::string_view estensioneArchivio = "DBF";

DescrittoreCampo CampoDiretto(Genere genere)
{
    if (genere == Genere::Cartella)
        return {lunghezzaCampoPercorso, tipoNome::cartella, "Percorso"};
    if (genere == Genere::Importazione)
        return {lunghezzaCampoPercorso, tipoNome::cartella, "Percorso " + Plurale(genere, "dei")};
    return {lunghezzaCampoPercorso, tipoNome::percorsoConJolly,
            "Percorso e nome " + Singolare(genere, "del")};
}

// Tries again only when ControlloUnita answers Cambiata. With Regolare the path itself is at fault
// and is reported; for other states nothing more is said here. Nothing is returned in either case.
std::optional<std::string> RendiCanonico(std::string_view percorso)
{
    for (;;) {
        if (auto canonico = PercorsoCanonico(percorso))
            return canonico;
        const StatoUnita stato = ControlloUnita(percorso);
        if (stato == StatoUnita::Regolare)
            MessaggioErrore("Errore. Il percorso: ≡≡"_it + percorso + "≡, non è vàlido."_it);
        if (stato != StatoUnita::Cambiata)
            return std::nullopt;
    }
}

// Completes each name that has no extension. When one has another, that name alone is left, corrected.
bool ControllaArchivi(std::string& percorsi)
{
    std::string completi;
    for (const std::string& percorso : Dividi(percorsi, ';')) {
        const std::string_view estensione = Estensione(percorso);
        const std::string archivio = CambiaEstensione(percorso, estensioneArchivio);
        if (!estensione.empty() && estensione != estensioneArchivio) {
            MessaggioErrore("Errore. L'estensione del ≡file di archivio deve essere: DBF."_it);
            percorsi = archivio;
            return false;
        }
        completi += archivio + (Contiene(percorsi, ';') ? ";" : "");
    }
    percorsi = completi;
    return true;
}

// Asks only for a name and joins it to the old folder. Returns the path under its new name, or
// nothing when the user gives up or the renaming fails.
std::optional<std::string> RinominaFile(const std::string& percorso)
{
    const auto [cartella, nome] = DividiPercorso(percorso);
    const EsitoCampo campo =
        EditaCampo({.descrittore = {larghezzaNome, tipoNome::file, "Nuovo nome del ≡file "_it + nome},
                    .storico = "RINOMFIL"});
    if (!campo.tasto.Confermato())
        return std::nullopt;

    std::string nuovo = GrafiaUnica(UnisciPercorso(cartella, campo.valore));
    // Three outcomes: None is success, another error is explained below, and an empty result ends
    // the attempt with no further message here.
    const auto errore = Ritenta(percorso, [&] { return platform::Rename(percorso, nuovo); });
    if (errore == DosError::None)
        return nuovo;
    if (errore) {
        // The disk is searched for the new name to tell a name already taken from other failures.
        MessaggioErrore(platform::Find(nuovo) ? "Il " + FileCitato(nuovo) + ", è già esistente."_it
                                              : std::string("Operazione non possìbile."_it));
    }
    return std::nullopt;
}

// Returns the path to work on, or nothing when another name is wanted. A failed renaming and the
// information program both lead back to the menu, on the item last chosen.
std::optional<std::string> MenuFileEsistente(const std::string& percorso)
{
    enum class Voce { Lavorare, Rinominare, Cancellare, Informazioni, Cambiare };
    const TabellaMenu<Voce> voci{
        {"Lavorare col ≡file esistente"_it, Voce::Lavorare},
        {"Rinominare il ≡file esistente"_it, Voce::Rinominare},
        {"Cancellare il ≡file esistente"_it, Voce::Cancellare},
        {"Informazioni sul ≡file"_it, Voce::Informazioni},
        {"Cambiare ≡file"_it, Voce::Cambiare},
    };
    const std::string nome = DividiPercorso(percorso).nome;
    Parla("il " + FileCitato(nome) + ", è già esistente."_it);
    Menu menu = {.titolo = "≡file ≡≡"_it + nome + "≡ già esistente."_it, .voci = voci.Voci()};
    for (;;) {
        const EsitoMenu esito = SceltaMenu(menu);
        // Leaving without confirming sets the choice to 0, which is no entry, so value_or below
        // turns it into Cambiare.
        menu.scelta = esito.tasto.Confermato() ? esito.scelta : 0;
        switch (voci.AzioneA(menu.scelta).value_or(Voce::Cambiare)) {
        case Voce::Lavorare:
            return percorso;
        case Voce::Rinominare:
            if (auto nuovo = RinominaFile(percorso))
                return nuovo;
            break;
        case Voce::Cancellare:
            // The same path comes back once its name has been freed; if that fails, the user has
            // to choose again.
            return LiberaNome(percorso) ? std::optional(percorso) : std::nullopt;
        case Voce::Informazioni:
            EseguiProgramma(programma::corvant, codice::corvant::informazioniFile, percorso);
            break;
        case Voce::Cambiare:
            return std::nullopt;
        }
    }
}

} // namespace

// Repeats until the field is left, a list is closed or a usable path results. valore carries the
// text from one pass to the next, so a rejected entry can be corrected instead of typed again.
PercorsoScritto SceltaDiretta(std::string_view partenza, Genere genere, bool multipla)
{
    std::string valore(partenza);
    for (;;) {
        // The cursor starts at 1 on a folder, ready for a path typed from the beginning, and
        // otherwise just after the text: for the 14 characters of "C:\TESTI\A.TXT" it is 15.
        const EsitoCampo campo =
            EditaCampo({.descrittore = CampoDiretto(genere),
                        .valore = valore,
                        .storico = "SCDIRET",
                        .posizione = valore.ends_with('\\') ? 1 : Lunghezza(valore) + 1});
        if (!campo.tasto.Confermato())
            return {.campoLasciato = true};
        valore = Maiuscole(TogliSpazi(campo.valore));
        if (valore.empty())
            continue;
        if (genere == Genere::Cartella)
            return {ConBarra(valore)};
        // For an import only the folder is typed; the file name comes from DatiDaImportare. Like a
        // folder, it is returned without the checks below.
        if (genere == Genere::Importazione)
            return {NomeVisualizzato(valore, DatiDaImportare().nomeFileImport)};

        // A folder alone is read as a request to list it: for archives "C:\DATI\" becomes
        // "C:\DATI\*.DBF".
        const std::string_view tutti = genere == Genere::Archivi ? "*.DBF" : "*.*";
        auto scelto = RendiCanonico(valore.ends_with('\\') ? valore + tutti : valore);
        if (!scelto)
            continue;
        if (ConJolly(*scelto)) {
            const auto [cartella, modello] = DividiSpecifica(*scelto);
            scelto = ListaJolly(cartella, modello, multipla);
        }
        // The order matters: an empty choice, from a list left without choosing, must go back
        // before it is dereferenced. campoLasciato stays false there, which tells it from Esc in
        // the field. ControllaArchivi also completes the names in scelto, so what is returned has
        // its extensions.
        if (!scelto || genere != Genere::Archivi || ControllaArchivi(*scelto))
            return {scelto};
        valore = *scelto;
    }
}

std::optional<std::string> IndicaNome(Navigazione& navigazione, std::string_view proposto)
{
    const EsitoCampo campo =
        EditaCampo({.descrittore = {lunghezzaCampoPercorso, tipoNome::percorsoConJolly, "Nome del ≡file"_it},
                    .valore = std::string(proposto),
                    .storico = "NOMEFILE"});
    if (!campo.tasto.Confermato())
        return std::nullopt;

    const auto [cartella, nome] = DividiSpecifica(campo.valore, navigazione.cartella);
    if (EsisteCartella(cartella) != Esistenza::Cartella) {
        MessaggioErrore(LaCartella(cartella) + ", non esiste.");
        return std::nullopt;
    }
    // Moves only after the folder is known to exist, so a mistyped one leaves the user where he
    // was. The move remains even if the list that follows is closed without a choice.
    navigazione.VaiA(cartella);
    if (ConJolly(nome))
        return ListaJolly(cartella, nome, navigazione.multipla);
    return GrafiaUnica(NomeVisualizzato(cartella, nome));
}

std::optional<std::string> NomeDaCreare(const Navigazione& navigazione)
{
    const std::string etichetta =
        Singolare(navigazione.genere) + " da creare␂"_it + PercorsoParlato("in", navigazione.cartella);
    const EsitoCampo campo = EditaCampo(
        {.descrittore = {lunghezzaCampoPercorso, tipoNome::percorso, etichetta}, .storico = "CREAFILE"});
    if (!campo.tasto.Confermato())
        return std::nullopt;

    const auto [cartella, nome] = DividiSpecifica(campo.valore, navigazione.cartella);
    std::string percorso = NomeVisualizzato(cartella, nome);
    // The extension is set before the size is looked up, so the question about an existing file
    // concerns the name that will really be used.
    if (navigazione.genere == Genere::Archivi)
        percorso = CambiaEstensione(percorso, estensioneArchivio);
    percorso = GrafiaUnica(percorso);

    const Result<int> dimensione = DimensioneFile(percorso);
    // Only a file with content is asked about: a missing one and an empty one both give 0 here.
    // The file in daConservare skips the menu too, which could otherwise rename or delete it.
    if (dimensione.ValueOr(0) > 0 && !platform::IsSamePlace(percorso, navigazione.daConservare))
        return MenuFileEsistente(percorso);
    // The missing folder is created at this point; if that fails no name is returned.
    if (dimensione.Error() == DosError::PathNotFound && !CreaCartella(cartella))
        return std::nullopt;
    return percorso;
}

} // namespace zelto::farmoldi
