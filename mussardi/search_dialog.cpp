/*
 * Asks for what to search and, on request, what to put in its place, and hands the answers to the
 * calling program through temporary files. DialogoRicerca chooses between repeating the last
 * search, changing the options and the full dialog, then encodes the request or a sign that it was
 * given up. ScelteSostituzione asks only for the zone and mode of a replacement whose text is
 * already known. Both end in RispondiCon, which does not return. The reader's position and unit,
 * kept in zonaLettore and bufferUnita, must be set before the menus that depend on them.
 */
#include "mussardi/search_dialog.h"

#include "lib/files/file_helpers.h"
#include "lib/files/lines.h"
#include "lib/frame/dialog_hooks.h"
#include "lib/frame/folders.h"
#include "lib/libasm/text_search.h"
#include "lib/menu/question.h"
#include "lib/screen/messages.h"
#include "lib/speech/speak.h"
#include "lib/text/paragraphs.h"
#include "lib/text/zone.h"
#include "mussardi/search_options.h"
#include "platform/process.h"

#include <algorithm>

namespace zelto::mussardi {
namespace {

// Shared by the key field and by the repeated search, which takes its key from this history.
constexpr char storicoRicerca[] = "RICTXT";

// The first number of RICERCA.TMP.
constexpr int richiestaPresente = 0;
// Stands alone in the file, with no key or options after it.
constexpr int richiestaAbbandonata = 1;

// The direction is missing when only the options were changed, and the replacement when the
// request is a plain search. CodificaRichiesta writes each of them only if present.
struct RichiestaRicerca {
    std::string chiave;
    std::optional<Direzione> direzione;
    std::optional<Sostituzione> sostituzione;
};

// An old answer must never pass for the new one.
[[noreturn]] void RispondiCon(std::string_view nome, const ScrittoreRighe& risposta)
{
    // When the write fails, whatever is at that path is deleted before the user is told, so the
    // caller cannot read an earlier answer.
    if (const std::string percorso = FileTemporaneo(nome); !risposta.Salva(percorso)) {
        CancellaFileModello(percorso);
        AvvisoNonScritto(percorso);
    }
    TornaAlChiamante();
}

void LeggiUnitaDelLettore()
{
    // Must come before FunzioniDellaChiave, which looks at the position to decide whether F9 is
    // offered.
    const UnitaConsegnata unita = LeggiUnitaConsegnata();
    zonaLettore.inizio = unita.posizione;
    bufferUnita = unita.testo;
}

FunzioniLocali FunzioniDellaChiave()
{
    FunzioniLocali funzioni{.voci = {{CodiceTasto::F8, "Ricerca all'indiètro"_it}}};
    // Zero means that the reader has no place in the text, so there is no word to take.
    if (zonaLettore.inizio != 0)
        funzioni.voci.emplace_back(CodiceTasto::F9,
                                   "Prende la parola dal testo␂Còpia, nel campo, la parola su cui è "
                                   "attualmente posizionàto il cursore, nel testo"_it);
    funzioni.voci.emplace_back(CodiceTasto::F10,
                               "Opziòni di ricerca␂Configurazione, a scèlta dell'utente, di alcune règole di "
                               "esecuzione della ricerca"_it);
    return funzioni;
}

std::optional<RichiestaRicerca> ChiediChiave(OpzioniRicerca& opzioni)
{
    using enum CodiceTasto;

    LeggiUnitaDelLettore();
    Tono1();
    Campo campo{.descrittore = {255, tipoCampo::libero, "Ricerca di"},
                .storico = storicoRicerca,
                .funzioniLocali = FunzioniDellaChiave()};
    for (;;) {
        const EsitoCampo esito = agganciDialoghi.ChiediCampo(campo);
        // Kept for the next round, so what was typed is still there after the options have been
        // chosen.
        campo.valore = esito.valore;
        if (esito.tasto == Esc)
            return std::nullopt;
        if (esito.tasto == Invio || esito.tasto == F8)
            return RichiestaRicerca{Rifila(esito.valore),
                                    esito.tasto == F8 ? Direzione::Indietro : Direzione::Avanti};
        // The word takes the place of the whole field, and is not inserted at the cursor.
        if (esito.tasto == F9)
            campo.valore = TestoUnita(zonaLettore.inizio, Unita::Parola).testo;
        else if (esito.tasto == F10)
            opzioni.Scegli();
    }
}

void InserisciNelCampo(Campo& campo, std::string_view inserito, std::string_view avviso)
{
    // The cursor counts from 1. With "abcd" and position 3, a page break goes in at offset 2,
    // giving "ab", the break and "cd", and the cursor moves to 4, just after it. The clamp keeps a
    // position outside the value from reaching insert.
    const int prima = std::clamp(campo.posizione - 1, 0, Lunghezza(campo.valore));
    campo.valore.insert(prima, inserito);
    campo.posizione = prima + Lunghezza(inserito) + 1;
    Messaggio(avviso);
}

std::optional<Sostituzione> ChiediSostituzione(std::string_view chiave)
{
    Campo campo{.descrittore = {0, tipoCampo::esatto, "Sostituìre con"_it},
                .storico = "SOSTTXT",
                .funzioniLocali = {{{TastoCtrl('V'), "Inseriménto di una riga vuòta"_it},
                                    {TastoCtrl('P'), "Inseriménto di un càmbio pàgina"_it}}}};
    Tasto tasto;
    do {
        const EsitoCampo esito = EditaCampo(campo);
        if (esito.tasto.Annullato())
            return std::nullopt;
        campo.valore = esito.valore;
        campo.posizione = esito.posizione;
        if (esito.tasto == TastoCtrl('V'))
            InserisciNelCampo(campo, "\n\n", "Inserìta riga vuòta"_it);
        else if (esito.tasto == TastoCtrl('P'))
            InserisciNelCampo(campo, "\f", "Inserìto càmbio pàgina"_it);

        tasto = TogliSpaziChiave(campo.valore, Lato::Inizio, esito.tasto);
        // The end is looked at only if the beginning left a confirming key. Giving up at either
        // question goes back to the field with the text as it stands, not out of the dialog.
        if (tasto.Confermato())
            tasto = TogliSpaziChiave(campo.valore, Lato::Fine, tasto);
    } while (!tasto.Confermato());

    Sostituzione sostituzione{.testo = campo.valore};
    // Zone and mode are part of the replacement, so giving up in those menus gives up all of it.
    if (ModoSostituzione(chiave, sostituzione).Annullato())
        return std::nullopt;
    return sostituzione;
}

std::optional<RichiestaRicerca> ChiediRichiesta(OpzioniRicerca& opzioni, bool perSostituire)
{
    // Repeating opens no dialog: the last line of the history is the key, always forward, and an
    // empty history gives an empty key.
    if (consegna.codiceConsegna == codice::mussardi::ripetiRicerca) {
        const std::vector<std::string> chiavi = LeggiRighe(FileStorico(storicoRicerca));
        return RichiestaRicerca{chiavi.empty() ? "" : Rifila(chiavi.back()), Direzione::Avanti};
    }

    ApriLivello();
    if (consegna.codiceConsegna == codice::mussardi::opzioniRicerca) {
        // Only the options are asked for. The key comes from the caller and no direction is set;
        // giving up the options gives up the request.
        const RichiestaRicerca richiesta{Rifila(consegna.argomentoConsegna)};
        return opzioni.Scegli() ? std::optional(richiesta) : std::nullopt;
    }

    auto richiesta = ChiediChiave(opzioni);
    if (!richiesta || !perSostituire)
        return richiesta;
    richiesta->sostituzione = ChiediSostituzione(richiesta->chiave);
    // Giving up the replacement drops the whole request, so that it does not become a plain
    // search.
    return richiesta->sostituzione ? richiesta : std::nullopt;
}

ScrittoreRighe CodificaRichiesta(const RichiestaRicerca& richiesta, const OpzioniRicerca& opzioni)
{
    const std::string chiave = RiduciSpazi(richiesta.chiave);
    const bool conMaiuscole = (opzioni.BitConfronto() & opzioneRicerca::maiuscole) != 0;

    ScrittoreRighe file;
    file.Numeri({richiestaPresente, opzioni.Prosegue(), opzioni.TipoEstremita(), opzioni.BitParole(),
                 opzioni.BitConfronto()})
        .Riga(conMaiuscole ? chiave : Minuscole(chiave));
    if (richiesta.direzione)
        file.Numero(static_cast<int>(*richiesta.direzione));
    if (auto sostituzione = richiesta.sostituzione) {
        std::ranges::replace(sostituzione->testo, '\n', "␗"_car);
        file.Numeri({sostituzione->zona, sostituzione->modo}).Riga(sostituzione->testo);
    }
    return file;
}

} // namespace

void DialogoRicerca()
{
    // Only the search code with a secondary code other than zero asks for a replacement; repeating
    // and options never do.
    const bool perSostituire =
        consegna.codiceConsegna == codice::mussardi::ricerca && consegna.codiceSecondario != 0;
    OpzioniRicerca opzioni(perSostituire);
    const auto richiesta = ChiediRichiesta(opzioni, perSostituire);
    // Set before the reply, because RispondiCon does not come back. An abandoned request leaves
    // the argument empty.
    consegna.argomentoConsegna = richiesta ? richiesta->chiave : "";
    RispondiCon("RICERCA.TMP", richiesta ? CodificaRichiesta(*richiesta, opzioni)
                                         : ScrittoreRighe().Numero(richiestaAbbandonata));
}

void ScelteSostituzione()
{
    constexpr std::string_view nome = "IMPSOST.TMP";

    auto file = LettoreRighe::DaFile(FileTemporaneo(nome));
    Sostituzione sostituzione{.testo = file.Riga()};
    // In order: zone, mode, start and end of the reader's zone, and length of the unit. The reads
    // below follow that order, one number each.
    const std::vector<int> numeri = file.Numeri(5);
    auto numero = numeri.begin();
    sostituzione.zona = *numero++;
    sostituzione.modo = *numero++;
    zonaLettore.inizio = *numero++;
    zonaLettore.fine = *numero++;
    // Only the length of the reader's unit is known, and only that matters to the zone menu.
    bufferUnita = std::string(std::clamp(*numero, 0, platform::freeFarMemory), ' ');

    ApriLivello();
    const Tasto tasto = ModoSostituzione(consegna.argomentoConsegna, sostituzione);
    // Written under the name of the request, which it replaces. The key comes first and is sent
    // even when the user gave up, so the caller must look at it before using the zone and mode.
    RispondiCon(nome, ScrittoreRighe().Numeri({Numero(tasto.codice), sostituzione.zona, sostituzione.modo}));
}

Tasto ModoSostituzione(std::string_view chiave, Sostituzione& sostituzione)
{
    std::ignore = ApriTesto(); // without its index, only fewer zones are offered
    const std::string oggetto = "di sostituziòne di: "_it + chiave + ", con: " + sostituzione.testo;

    Parla("Zona di sostituzione:");
    const EsitoMenu zona = ScegliZona({.nome = oggetto, .scelta = sostituzione.zona});
    // Leaving here keeps both old choices. Leaving the second menu comes after the zone has been
    // stored, so callers must go by the returned key and not by the values.
    if (zona.tasto.Annullato())
        return zona.tasto;
    sostituzione.zona = zona.scelta;

    Parla("Modalità di sostituziòne:"_it);
    const EsitoMenu modo = SceltaMenu({.titolo = "Modalità "_it + oggetto,
                                       .voci = {"Con conférma"_it, "Incondizionàta"_it},
                                       .scelta = sostituzione.modo});
    sostituzione.modo = modo.scelta;
    return modo.tasto;
}

Tasto TogliSpaziChiave(std::string& testo, Lato lato, Tasto tasto)
{
    const std::string rifilato = lato == Lato::Inizio ? RifilaSinistra(testo) : RifilaDestra(testo);
    // For "  casa" at the beginning, 6 - 4 gives 2 spaces. With none, the caller's key goes back
    // untouched and nothing is asked.
    const int spazi = Lunghezza(testo) - Lunghezza(rifilato);
    if (spazi == 0)
        return tasto;

    const std::string quanti =
        spazi == 1 ? "C'è uno spazio vuoto"_it : "Ci sono:" + NumeroConSegno(spazi) + " spazi vuoti";
    const EsitoDomanda esito =
        PoniDomanda({.testo = quanti + (lato == Lato::Inizio ? ", all'inizio di: " : ", alla fine di: ") +
                              CompitaStringa(testo) + ". Vuoi eliminarl" + (spazi == 1 ? "o?" : "i?"),
                     .conEsc = true});
    if (esito.Si())
        testo = rifilato;
    // The key of the question takes the place of the one passed in. Answering no keeps the spaces,
    // and giving up lets the caller return to the field.
    return esito.tasto;
}

} // namespace zelto::mussardi
