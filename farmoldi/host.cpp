/*
 * Serves one request that arrives in the hand-over record: codiceConsegna says what is wanted, and
 * argomentoConsegna brings the starting path and takes the answer back. PrincipaleFarmoldi derives
 * the Incarico from the code, runs Premessa, which may turn the code into that of a plain choice,
 * and then Servi, which dispatches on the code as it stands by then. An empty argument is how a
 * choice that gave nothing is reported. The order matters, since both fields are overwritten along
 * the way.
 */
#include "farmoldi/host.h"

#include "farmoldi/browser/chooser.h"
#include "farmoldi/browser/file_menu.h"
#include "farmoldi/choice_menu.h"
#include "farmoldi/destination.h"
#include "farmoldi/hooks.h"
#include "farmoldi/lists/recent.h"
#include "farmoldi/lists/titles.h"
#include "farmoldi/loading.h"
#include "farmoldi/names/name_check.h"
#include "farmoldi/names/paths.h"
#include "lib/frame/chain.h"
#include "lib/frame/codes.h"
#include "lib/frame/hand_over.h"
#include "lib/frame/start_up.h"
#include "lib/text/strings.h"

namespace zelto::farmoldi {

namespace {

using namespace codice::farmoldi;

void Rispondi(const std::optional<std::string>& percorso)
{
    consegna.argomentoConsegna = percorso.value_or("");
}

// What is left of the request when the user chooses nothing.
void ScegliTesti(const Incarico& incarico)
{
    MenuTipoScelta(incarico);
    // Bound by reference after the menu has run, so the tests see the code that the menu left, and
    // the assignments below go straight into the hand-over record.
    int& codice = consegna.codiceConsegna;
    if (codice == altroTesto || codice == altroArchivio || codice == scegliPerScanner)
        consegna.argomentoConsegna.clear();
    if (codice == altroTesto)
        codice = codice::mussardi::riprendi;
    else if (codice == altroArchivio)
        codice = codice::ziviviv::riprendi;
}

void CaricaIndicati(const Incarico& incarico)
{
    auto [cartella, nome] = DividiSpecifica(consegna.argomentoConsegna);
    if (!ControlloNome(cartella, tipoNome::cartella) || !ControlloNome(nome, tipoNome::fileConJolly))
        return;
    // With wildcards the name becomes a list of files, without them a single path. When neither
    // gives a value nothing is loaded, and the request still goes on as a plain choice.
    if (const auto scelti =
            ConJolly(nome) ? ListaJolly(cartella, nome, true) : GrafiaUnica(UnisciPercorso(cartella, nome)))
        CaricaScelti(incarico, *scelti);
}

void ScegliCartella()
{
    Rispondi(SceltaFile({.partenza = consegna.argomentoConsegna, .genere = Genere::Cartella}));
    if (consegna.argomentoConsegna.empty())
        consegna.codiceConsegna = cartellaNonScelta;
}

void ScegliDestinazioneBlocco(const std::string& cartella)
{
    // Each chosen destination is left in the argument for the called program, then the question is
    // asked again from the same folder. Only an empty answer ends the loop, so the argument is
    // empty on return.
    for (Rispondi(SceltaDestinazione(cartella)); !consegna.argomentoConsegna.empty();
         Rispondi(SceltaDestinazione(cartella)))
        ChiamaProgramma(programma::pasturne);
}

// Some requests begin with a job of their own, and go on as a plain choice. False when nothing is to follow.
bool Premessa(const Incarico& incarico)
{
    int& codice = consegna.codiceConsegna;
    const int sceltaSemplice = incarico.tipoScelta == Genere::Archivi ? scegliArchivi : scegliTesti;
    switch (codice) {
    case dopoGestioneFile:
        codice = sceltaSemplice;
        return true;
    case testiIndicati:
    case archiviIndicati:
        codice = sceltaSemplice;
        CaricaIndicati(incarico);
        return true;
    case dopoTesti:
    case dopoArchivi:
    case dopoScanner:
        AggiornaListe(incarico);
        codice = codice == dopoScanner ? scegliPerScanner : sceltaSemplice;
        // A total exit stops here: Servi is skipped and control goes straight back to the caller.
        return !consegna.uscitaTotale;
    default:
        return true;
    }
}

void Servi(const Incarico& incarico)
{
    // A copy, because Rispondi overwrites the field while the starting folder is still needed, as
    // in the loop of ScegliDestinazioneBlocco.
    const std::string argomento = consegna.argomentoConsegna;
    const std::string cartella = DividiPercorso(argomento).cartella;
    switch (consegna.codiceConsegna) {
    case scegliTesti:
    case scegliArchivi:
    case scegliPerScanner:
    case altroTesto:
    case altroArchivio:
        return ScegliTesti(incarico);
    case scegliDatiDaImportare:
        return Rispondi(SceltaFile({.partenza = argomento, .genere = Genere::Importazione}));
    case scegliCartella:
        return ScegliCartella();
    case scegliFileDaImportare:
        return Rispondi(SceltaFileDaImportare(cartella));
    case destinazioneBlocco:
        return ScegliDestinazioneBlocco(cartella);
    case destinazioneArchivio:
        return Rispondi(SceltaDestinazione(cartella));
    case destinazioneTesto:
        return Rispondi(SceltaSalvataggio(argomento));
    case testoInLista:
    case archivioInLista:
        // An asterisk cannot stand in a file name, so a leading one marks the argument as a set of
        // menu marks for a group; anything else is the path of one file.
        return argomento.starts_with('*') ? TitoloGruppo(incarico, MarcheMenu::DaTesto(argomento.substr(1)))
                                          : InserisciInLista(incarico, argomento);
    default:
        return;
    }
}

} // namespace

void PrincipaleFarmoldi()
{
    AvviaProgramma(programma::farmoldi, AgganciPropri());
    // Taken before Premessa rewrites the code, so it describes the request as it came in.
    const Incarico incarico = IncaricoDelCodice(consegna.codiceConsegna);
    if (Premessa(incarico))
        Servi(incarico);
    TornaAlChiamante();
}

} // namespace zelto::farmoldi
