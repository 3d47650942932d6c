/*
 * Asks the user for titles and writes them into the list, refusing one that another entry has.
 * ChiediTitolo gets a title from the field or from the proposal; its callers look it up in the
 * title index and, on a clash, ask again with the refused title in the field. A lookup gives 0
 * when nothing is found, so 0 can stand for "not listed". A change to the list is reported as done
 * only when ChiudiLista succeeds. The members of a group are kept in a file of their own, and
 * InserisciInLista also carries the result over to the current loaded text.
 */
#include "farmoldi/lists/titles.h"

#include "farmoldi/lists/loaded_file.h"
#include "farmoldi/lists/recent.h"
#include "farmoldi/names/name_check.h"
#include "farmoldi/names/paths.h"
#include "lib/field/field.h"
#include "lib/files/file_helpers.h"
#include "lib/files/file_messages.h"
#include "lib/files/spoken_paths.h"
#include "lib/frame/folders.h"
#include "lib/libasm/disk.h"
#include "lib/menu/marks.h"
#include "lib/menu/question.h"
#include "lib/screen/messages.h"
#include "lib/speech/signals.h"
#include "lib/text/strings.h"

#include <tuple>

namespace zelto::farmoldi {

namespace {

EsitoCampo CampoTitolo(const std::string& etichetta, const std::string& titolo)
{
    EsitoCampo campo = EditaCampo({.descrittore = {lunghezzaTitolo, tipoNome::titolo, etichetta},
                                   .valore = titolo,
                                   .storico = "TITOLTXT"});
    // Trimmed here so that a field holding just blanks counts as empty for the callers.
    campo.valore = Rifila(campo.valore);
    return campo;
}

struct RichiestaTitolo {
    std::string etichetta;
    std::string offerta; // the question that proposes a title, when none is typed
    std::string proposta;
};

// Never an empty one, which no menu would show.
std::optional<std::string> ChiediTitolo(const RichiestaTitolo& richiesta, const std::string& precedente)
{
    // The earlier title is shown the first time only; once the proposal is declined, the field
    // comes back blank. Leaving the field without confirming gives nothing.
    for (EsitoCampo campo = CampoTitolo(richiesta.etichetta, precedente); campo.tasto.Confermato();
         campo = CampoTitolo(richiesta.etichetta, {})) {
        if (!campo.valore.empty())
            return campo.valore;
        const EsitoDomanda esito = PoniDomanda({.testo = richiesta.offerta + richiesta.proposta + '?',
                                                .predefinita = Risposta::Si,
                                                .conEsc = true});
        // Yes takes the proposal, Esc gives up, and No goes round to the field again.
        if (!esito.No())
            return esito.Si() ? std::optional(richiesta.proposta) : std::nullopt;
    }
    return std::nullopt;
}

void DiciTitoloOccupato(std::string_view titolo, const RecordLista& record)
{
    MessaggioErrore("Il tìtolo: "_it + titolo + ", è già assegnàto al "_it + FileCitato(record.percorso) +
                    ". Scègliere un altro tìtolo."_it);
}

// The automatic texts, TXT12.TXT, go by their number.
std::string TitoloProposto(Genere genere, std::string_view percorso)
{
    constexpr int lunghezzaSigla = 3;
    const auto [cartella, nome] = DividiPercorso(percorso);
    if (Maiuscole(cartella) != Maiuscole(FileDati({})))
        return nome;
    // For TXT12.TXT, PrimaDi leaves TXT12, and the part from position 4 is 12, which goes after
    // the noun of the kind. Files outside the data folder have already been given their own name.
    return InizialeMaiuscola(Singolare(genere) + ' ' +
                             Tratto(PrimaDi(nome, '.'), lunghezzaSigla + 1, larghezzaBase));
}

bool AggiungiAlGruppo(const RecordLista& gruppo, std::string_view percorso)
{
    // The group file is read and rewritten whole, while the list itself is not touched. A missing
    // file starts as an empty group; one that cannot be read stops here, or its members would be
    // replaced by the new one alone.
    auto membri = ApriLista(gruppo.percorso);
    if (!membri)
        return false;
    membri->push_back(NuovoRecord(NomeFileParlato(percorso), percorso));
    return SalvaDati(gruppo.percorso, CodificaRecord(*membri));
}

void AggiornaTestoCorrente(std::string_view fileCaricati, const TestoCaricato& inLista)
{
    ListaTesti caricati = LeggiCaricati(fileCaricati);
    TestoCaricato& corrente = caricati.Corrente();
    // The title may have been given to a text other than the current one, and then nothing is to
    // be updated. The list's side needs no conversion, as its paths are made in upper case.
    if (Maiuscole(corrente.nomeFile) != inLista.nomeFile)
        return;
    corrente.titoloTesto = inLista.titoloTesto;
    corrente.fileIndice = inLista.fileIndice;
    corrente.recordLista = inLista.recordLista;
    // Index entries that are still being worked on are not in that file yet.
    if (corrente.statoIndiceVoci != StatoIndiceVoci::InLavorazione)
        corrente.statoIndiceVoci = inLista.statoIndiceVoci;
    // A failure has been told, and the loaded texts keep the title that they had.
    std::ignore = CorreggiCaricati(fileCaricati, caricati);
}

int NumeroDiGruppoLibero(const Lista& lista)
{
    int numero = 0;
    // Both places are looked at: a group whose file is lost still holds its number through its
    // entry in the list, and a second group with that number would share its path.
    while (FileNonVuoto(FileDiGruppo(numero)) ||
           lista.CercaIndice(Indice::Percorsi, FileDiGruppo(numero)) != 0)
        ++numero;
    return numero;
}

RecordDiLista MembriScelti(const Lista& lista, std::string_view fileCaricati, const MarcheMenu& marche)
{
    ListaTesti caricati = LeggiCaricati(fileCaricati);
    RecordDiLista membri;
    for (int numero = 1; numero <= caricati.NumeroTesti(); ++numero) {
        // Menu entries and slots share their numbers, from 1. A marked text whose path is too long
        // is reported and left out, and the others still form the group.
        const TestoCaricato& testo = caricati.Slot(numero);
        if (marche.DellaVoce(numero) == Marca::Scelta && PercorsoRegistrabile(testo.nomeFile))
            membri.push_back(RecordDaCaricato(lista, testo));
    }
    return membri;
}

} // namespace

std::optional<int> AssegnaTitolo(Lista& lista, std::string_view percorso)
{
    if (!PercorsoRegistrabile(percorso))
        return std::nullopt;

    const Genere genere = lista.DelGenere();
    const RichiestaTitolo richiesta = {
        .etichetta = "Titolo " + Singolare(genere, "del") + " per la lista␂, "_it + FileCitato(percorso),
        .offerta = "Vuoi porre come tìtolo: "_it,
        .proposta = TitoloProposto(genere, percorso),
    };
    for (auto titolo = ChiediTitolo(richiesta, {}); titolo; titolo = ChiediTitolo(richiesta, *titolo)) {
        const int omonimo = lista.CercaIndice(Indice::Titoli, *titolo);
        if (omonimo == 0) {
            // The number is given out only once the list has been closed, since callers take it as
            // proof that the entry is there.
            const int numero = lista.ScriviNuovaVoce(NuovoRecord(*titolo, percorso));
            return lista.ChiudiLista() ? std::optional(numero) : std::nullopt;
        }
        // A title held by a single text must be changed, but one held by a group may mean that the
        // text is to join it.
        if (!lista[omonimo].Gruppo()) {
            DiciTitoloOccupato(*titolo, lista[omonimo]);
            continue;
        }

        SegnaleErrore();
        const EsitoDomanda esito =
            PoniDomanda({.testo = "Il tìtolo: "_it + *titolo + ", è già assegnàto ad un gruppo "_it +
                                  Plurale(genere, "di") + ".\rVuòi aggiùngere il testo a quèsto gruppo?"_it,
                         .predefinita = Risposta::Si,
                         .conEsc = true});
        // Joining gives the group's number, not one of the text's own; InserisciInLista tells them
        // apart with Gruppo. Esc, or a group file that could not be updated, gives nothing.
        if (!esito.No())
            return esito.Si() && AggiungiAlGruppo(lista[omonimo], percorso) ? std::optional(omonimo)
                                                                            : std::nullopt;
        FinestraParlata("Scègliere un altro tìtolo."_it);
    }
    return std::nullopt;
}

bool NuovaVoce(Lista& lista, std::string_view percorso)
{
    const int numero = lista.CercaIndice(Indice::Percorsi, percorso);
    if (numero == 0)
        return AssegnaTitolo(lista, percorso).has_value();
    MessaggioErrore("Il " + FileCitato(percorso) + ", risùlta già presènte nella lista "_it +
                    Plurale(lista.DelGenere(), "dei") +
                    ", in corrispondenza alla voce: " + lista[numero].titolo + '.');
    return false;
}

// True means that nothing failed, not that the title changed: an emptied field, or Esc on a title
// in use elsewhere, leaves the record as it was.
bool ImmettiTitolo(Lista& lista, int numero)
{
    const std::string etichetta = "Titolo " + Singolare(lista.DelGenere(), "del") + ", per la lista";
    // A copy, so the list keeps its title until Riscrivi.
    RecordLista record = lista[numero];
    for (;;) {
        // Esc, too, keeps the title that the field holds.
        const EsitoCampo campo = CampoTitolo(etichetta, record.titolo);
        record.titolo = campo.valore;
        if (record.titolo.empty())
            return true;

        const int omonimo = lista.CercaIndice(Indice::Titoli, record.titolo);
        // Finding the entry itself is no clash, as happens when its title is confirmed unchanged.
        if (omonimo == 0 || omonimo == numero) {
            lista.Riscrivi(numero, record);
            return lista.ChiudiLista();
        }
        if (campo.tasto.Annullato())
            return true;
        DiciTitoloOccupato(record.titolo, lista[omonimo]);
    }
}

TestoCaricato TestoDaLista(const Lista& lista, std::string_view percorso)
{
    if (const int numero = lista.CercaIndice(Indice::Percorsi, percorso); numero != 0)
        return LeggiRecordLista(lista[numero], numero);
    // An unlisted file goes out with record number 0, by which ScriviPerScanner knows that it can
    // still offer to list it.
    RecordLista record = NuovoRecord(NomeFileParlato(percorso), percorso);
    RitrovaTipoWindows(record, lista.DelGenere());
    return LeggiRecordLista(record, 0);
}

void InserisciInLista(const Incarico& incarico, std::string_view percorso)
{
    Lista lista = Lista::ApriListaIndice(incarico.tipoScelta);
    if (const int numero = lista.CercaIndice(Indice::Percorsi, percorso); numero != 0) {
        const std::string domanda = "Il " + FileCitato(percorso) + ", è già presènte nella lista "_it +
                                    Plurale(incarico.tipoScelta, "dei") +
                                    ", col titolo: " + lista[numero].titolo + ". Vuoi modificare il titolo?";
        // Declining the change does not end the routine: the current text still receives its
        // listed title and record number below. Only a failure to save stops here.
        if (PoniDomanda({.testo = domanda, .conEsc = true}).Si() && !ImmettiTitolo(lista, numero))
            return;
    } else if (const auto nuovo = AssegnaTitolo(lista, percorso); !nuovo || lista[*nuovo].Gruppo()) {
        // Nothing to carry over: no title was given, or the text joined a group and has no entry
        // of its own.
        return;
    }
    AggiornaTestoCorrente(incarico.fileCaricati, TestoDaLista(lista, percorso));
}

void TitoloGruppo(const Incarico& incarico, const MarcheMenu& marche)
{
    Lista lista = Lista::ApriListaIndice(incarico.tipoScelta);
    const RecordDiLista membri = MembriScelti(lista, incarico.fileCaricati, marche);
    if (membri.empty())
        return;

    const int numero = NumeroDiGruppoLibero(lista);
    // Group files count from 0 and the proposed titles from 1, so the first group, ~0.GRP, is
    // offered as number 1.
    const RichiestaTitolo richiesta = {
        .etichetta = "Titolo del gruppo " + Plurale(incarico.tipoScelta, "di") + ", per la lista",
        .offerta = "Vuoi porre come titolo: ",
        .proposta = "Gruppo" + NumeroConSegno(numero + 1),
    };
    for (auto titolo = ChiediTitolo(richiesta, {}); titolo; titolo = ChiediTitolo(richiesta, *titolo)) {
        // Unlike in AssegnaTitolo, the title of an existing group is refused as well; the marked
        // texts are not added to it.
        if (const int omonimo = lista.CercaIndice(Indice::Titoli, *titolo); omonimo != 0) {
            DiciTitoloOccupato(*titolo, lista[omonimo]);
            continue;
        }
        const RecordLista gruppo = {.titolo = *titolo, .percorso = FileDiGruppo(numero), .tipo = tipoGruppo};
        // The group file is written before the list is closed, so that a failed write does not
        // leave a listed group without members. If closing then fails, the file is deleted again.
        lista.ScriviNuovaVoce(gruppo);
        // The list does not name a group file that is left behind, and the next group of its number
        // replaces it.
        if (SalvaDati(gruppo.percorso, CodificaRecord(membri)) && !lista.ChiudiLista())
            std::ignore = platform::DeleteFile(gruppo.percorso);
        return;
    }
}

} // namespace zelto::farmoldi
