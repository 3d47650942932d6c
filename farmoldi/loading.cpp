/*
 * Turns the user's choice into the list of loaded texts, saves it and hands control to the program
 * that works on it, or back to the caller. The paths come from the hand-over argument or, when
 * that is empty, from the selection files; groups are opened into their members on the way. The
 * shared hand-over data in consegna decides the next program, and whether texts are added to the
 * present list or start a new one. For the scanner, a single path takes a separate route that ends
 * in the scanner's own file. Nothing is passed on unless the writing succeeded.
 */
#include "farmoldi/loading.h"

#include "farmoldi/file_check.h"
#include "farmoldi/lists/loaded_file.h"
#include "farmoldi/lists/scanner_file.h"
#include "farmoldi/lists/titles.h"
#include "lib/files/file_helpers.h"
#include "lib/files/file_messages.h"
#include "lib/files/record.h"
#include "lib/frame/chain.h"
#include "lib/frame/codes.h"
#include "lib/frame/folders.h"
#include "lib/frame/hand_over.h"
#include "lib/input/long_job.h"
#include "lib/libasm/disk.h"
#include "lib/menu/question.h"
#include "lib/screen/messages.h"
#include "lib/speech/speak.h"

#include <algorithm>
#include <limits>
#include <ranges>
#include <tuple>

namespace zelto::farmoldi {

namespace {

constexpr int massimoCaricati = std::numeric_limits<std::int16_t>::max();

// FILESEL.DAT has a line and the details for each file, and FILESEL.PUN the position of each line. A
// selection whose files stay would be taken again in place of the next one, so it is taken only once they
// are gone.
std::vector<std::string> PrendiSelezione()
{
    const auto prendi = [](std::string_view nome) {
        const std::string percorso = FileTemporaneo(nome);
        std::string contenuto = platform::ReadFile(percorso).ValueOr({});
        if (!CancellaSeEsiste(percorso)) {
            MessaggioErrore(MotivoNonCancellato(percorso));
            return std::string();
        }
        return contenuto;
    };
    // The positions come first: without them no line of FILESEL.DAT can be found, and that file is
    // then left alone.
    const std::string posizioni = prendi("FILESEL.PUN");
    if (posizioni.empty())
        return {};

    const std::string voci = prendi("FILESEL.DAT");
    if (voci.empty())
        return {};
    std::vector<std::string> percorsi;
    for (const int posizione : DecodificaInteri<std::int32_t>(posizioni))
        percorsi.emplace_back(PrimaDi(Tratto(voci, posizione, Lunghezza(voci)), '\r'));
    return percorsi;
}

std::vector<std::string> PrendiPercorsi()
{
    // Emptying the argument as it is read keeps a later call from loading the same texts again.
    const std::string argomento = std::exchange(consegna.argomentoConsegna, {});
    std::vector<std::string> percorsi = argomento.empty() ? PrendiSelezione() : Dividi(argomento, ';');
    for (std::string& percorso : percorsi)
        percorso = Maiuscole(Rifila(percorso));
    // Done after trimming, so that blank pieces go too: "a.txt; ;b.txt" gives A.TXT and B.TXT.
    std::erase(percorsi, "");
    return percorsi;
}

// Empty when the texts go back to the caller.
std::string_view GestoreTesti()
{
    switch (consegna.codiceConsegna) {
    case codice::farmoldi::scegliTesti:
    case codice::farmoldi::testiIndicati:
        return programma::mussardi;
    case codice::farmoldi::scegliArchivi:
        return programma::ziviviv;
    default:
        return {};
    }
}

void PassaAlGestoreTesti()
{
    // There is no else, so this relies on TornaAlChiamante not coming back.
    if (GestoreTesti().empty())
        TornaAlChiamante();
    ChiamaProgramma(GestoreTesti());
}

// The text itself, or those of its group. A member that is not listed goes by the group's number.
std::vector<TestoCaricato> TestiDi(const Lista& lista, const std::string& percorso)
{
    const int numero = lista.CercaIndice(Indice::Percorsi, percorso);
    if (numero == 0 || !lista[numero].Gruppo())
        return {TestoDaLista(lista, percorso)};

    std::vector<TestoCaricato> membri;
    // A group file that cannot be read gives no texts. A member with an entry of its own is taken
    // from there, so that its number, title and position are those of the list.
    for (const RecordLista& membro : ApriLista(percorso).value_or(RecordDiLista{})) {
        const int proprio = lista.CercaIndice(Indice::Percorsi, membro.percorso);
        membri.push_back(proprio != 0 ? LeggiRecordLista(lista[proprio], proprio)
                                      : LeggiRecordLista(membro, numero));
    }
    return membri;
}

// 0 when none of the list's slots holds the text.
int SlotDi(const ListaTesti& presenti, const TestoCaricato& testo)
{
    const auto uguale = [&](const TestoCaricato& altro) {
        return Maiuscole(altro.nomeFile) == testo.nomeFile;
    };
    // Slot 0 holds no text, so the search skips it, yet the distance is counted from begin() and
    // is thus the slot number. The path in testo must be in upper case already.
    const auto slot = std::ranges::find_if(presenti.slot | std::views::drop(1), uguale);
    return slot == presenti.slot.end() ? 0 : static_cast<int>(slot - presenti.slot.begin());
}

bool DaCaricare(Genere genere, const TestoCaricato& testo, const ListaTesti& presenti)
{
    // The question is put only when the text is there already; No and Esc both leave it out.
    return SlotDi(presenti, testo) == 0 ||
           PoniDomanda({.testo = Singolare(genere, "Il") + ": " + testo.titoloTesto +
                                 ", era già stato caricato. Vuoi caricarne un'altra copia?"_it,
                        .conEsc = true})
               .Si();
}

bool Abbandonato(Genere genere, std::int64_t fatti, std::int64_t totale)
{
    const auto tasto = ComandoDuranteLavoro("Esc: Abbandòno caricamento testi."_it);
    if (tasto && !tasto->Annullato()) {
        const std::string lavoro =
            *tasto == CodiceTasto::F1 ? "Caricamento " + Plurale(genere, "dei") + " in corso," : "Attendere,";
        Parla(lavoro + Percentuale(fatti, totale) + " per cento");
    }
    // Keys other than Esc just have the progress spoken. Stopping makes ScriviCaricati return
    // before it saves, so the list on disk stays as it was.
    return tasto == CodiceTasto::Esc || consegna.uscitaTotale;
}

bool ScriviCaricati(const Incarico& incarico, const std::vector<std::string>& percorsi, Origine origine)
{
    const ListaTesti precedenti = LeggiCaricati(incarico.fileCaricati);
    const bool inAggiunta = consegna.codiceConsegna == codice::farmoldi::altroTesto ||
                            consegna.codiceConsegna == codice::farmoldi::altroArchivio;
    // A list with edits that still wait for their answer is kept, and a text of it that is chosen again is
    // found there: a new list would give its texts' work files, the originals kept aside among them, to
    // others.
    const bool inSospeso = !inAggiunta && precedenti.DaSalvare();
    const ListaTesti presenti = inAggiunta || inSospeso ? precedenti : ListaTesti{};
    // The current text becomes the first one added: with 3 texts present and 2 more chosen it is
    // number 4, and in a new list it is number 1.
    ListaTesti caricati = {.testoCorrente = presenti.NumeroTesti() + 1, .slot = presenti.slot};
    int ritrovato = 0;

    const Lista lista = Lista::ApriListaIndice(incarico.tipoScelta);
    int fatti = 0;
    for (const std::string& percorso : percorsi) {
        // A file that fails the check is passed over and the others go on; a new one is not
        // checked.
        if (origine == Origine::Nuovo || ControlloFile(percorso)) {
            for (TestoCaricato& testo : TestiDi(lista, percorso)) {
                // In a list with pending edits, a text found again is not added, and the first
                // such slot is remembered in case nothing new comes. When texts are being added,
                // this stays 0 and DaCaricare asks about a second copy.
                const int giaCaricato = inSospeso ? SlotDi(presenti, testo) : 0;
                if (giaCaricato != 0 && ritrovato == 0)
                    ritrovato = giaCaricato;
                if (giaCaricato == 0 && DaCaricare(incarico.tipoScelta, testo, presenti))
                    caricati.slot.push_back(std::move(testo));
            }
        }
        if (Abbandonato(incarico.tipoScelta, ++fatti, std::ssize(percorsi)))
            return false;
    }
    if (caricati.NumeroTesti() > massimoCaricati) {
        MessaggioErrore("Non è possìbile caricare più di"_it + NumeroConSegno(massimoCaricati) + ' ' +
                        Plurale(incarico.tipoScelta) + '.');
        return false;
    }
    // Nothing was added, so the number set above points past the last slot. It goes back to the
    // text found again or, if there is none, to 0, which saves nothing and returns false.
    if (caricati.NumeroTesti() == presenti.NumeroTesti())
        caricati.testoCorrente = ritrovato;
    return caricati.testoCorrente != 0 && SalvaDati(incarico.fileCaricati, CodificaLista(caricati));
}

bool ScriviPerScanner(Genere genere, const std::string& percorso)
{
    Lista lista = Lista::ApriListaIndice(genere);
    TestoCaricato testo = TestoDaLista(lista, percorso);
    // A group is turned away here too, with a reason of its own, since the scanner's file names
    // one text.
    if (testo.tipoTesto != TipoTesto::Ascii) {
        const std::string motivo =
            testo.tipoTesto == tipoGruppo
                ? InizialeMaiuscola(testo.titoloTesto) + ", corrisponde ad un gruppo di più testi"_it
                : "Il testo: " + testo.titoloTesto + ", non è di tipo: ASCII"_it;
        MessaggioErrore("Attenzione. " + motivo + ". Non è possibile usàrlo per le scansioni."_it);
        return false;
    }

    if (testo.recordLista == 0) {
        const EsitoDomanda esito = PoniDomanda(
            {.testo = "Vuoi inserirlo nella lista dei testi?", .predefinita = Risposta::Si, .conEsc = true});
        // Esc drops the whole choice, while No goes on with an unlisted text.
        if (esito.tasto.Annullato())
            return false;
        // Read again to get the new number and title. A text that joined a group still has no
        // entry of its own, so its number stays 0.
        if (esito.Si() && AssegnaTitolo(lista, percorso))
            testo = TestoDaLista(lista, percorso);
    }
    // An unlisted text gets the 20 zero bytes of a fresh RecordLista as its scanner data.
    return ScriviTestoDaScanner(
        {testo, (testo.recordLista != 0 ? lista[testo.recordLista] : RecordLista{}).datiScanner});
}

} // namespace

void CaricaTesti(const Incarico& incarico, Origine origine)
{
    if (PerLoScanner()) {
        // Taken as one path: it is not split at ';', and the argument is not emptied.
        const std::string percorso = Maiuscole(consegna.argomentoConsegna);
        if ((origine == Origine::Nuovo || ControlloFile(percorso)) &&
            ScriviPerScanner(incarico.tipoScelta, percorso))
            TornaAlChiamante();
        return;
    }

    const std::vector<std::string> percorsi = PrendiPercorsi();
    // The next program is looked for before the list is written, so that the saved list is not
    // replaced when nothing could take it over. The selection has been used up by then in either
    // case.
    if ((GestoreTesti().empty() || ProgrammaDisponibile(GestoreTesti())) &&
        ScriviCaricati(incarico, percorsi, origine))
        PassaAlGestoreTesti();
}

void CaricaScelti(const Incarico& incarico, std::string percorsi)
{
    // The paths travel in the hand-over argument, where PrendiPercorsi splits them at ';'. An
    // empty string would make it turn to the selection files.
    consegna.argomentoConsegna = std::move(percorsi);
    CaricaTesti(incarico, Origine::Esistente);
}

} // namespace zelto::farmoldi
