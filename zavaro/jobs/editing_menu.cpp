/*
 * Lets the user change one editing option per call: what is read while writing, the spelling
 * check, or the formatting. The options are read from their file first, altered in opzioniEdit by
 * the branch chosen, and written back at the end. The formatting branch also changes the line
 * width of the current text, where maiACapo stands for lines that are kept as typed.
 */
#include "zavaro/jobs/editing_menu.h"

#include "lib/menu/menu_file.h"
#include "lib/menu/question.h"
#include "lib/menu/table.h"
#include "lib/screen/screen_stack.h"
#include "lib/speech/speak.h"
#include "lib/speech/voice.h"
#include "lib/text/loaded_texts.h"
#include "lib/text/zone.h"
#include "zavaro/store/edit_options.h"

#include <tuple>
#include <utility>

namespace zelto::zavaro {
namespace {

enum class VoceOpzioni { Lettura, Correzione, Formattazione };
enum class TipoFormattazione { Documento, NonDocumento };

constexpr int larghezzaPredefinita = 79;

// What the text had before this dialog took its width away.
int larghezzaTolta = 0;

// Stores the item number itself, counted from 1, so the same value can reopen the menu on that
// item. Without a confirmation the option stays as it is.
void Ricorda(int& opzione, const EsitoMenu& esito)
{
    if (esito.tasto.Confermato())
        opzione = esito.scelta;
}

// Works on the text's own width through the reference. A width taken away earlier is put back
// without a question; otherwise the user is asked, and a result of zero or less becomes 79.
void RendiDocumento(int& larghezza)
{
    if (larghezza == maiACapo)
        larghezza = larghezzaTolta > 0 ? larghezzaTolta : ChiediCaratteriRiga();
    if (larghezza <= 0)
        larghezza = larghezzaPredefinita;

    if (PoniDomanda({.testo = "Formattaziòne automatica"_it, .conEsc = true}).Si()) {
        // Given up, the options keep the width as it was.
        std::ignore = OpzioniParagrafo(opzioneFormato::secondoLarghezza);
        // Set only after a yes, since the caller has already cleared it; any other answer leaves
        // automatic formatting off.
        opzioniEdit.formattazioneAutomatica = 1;
    }
}

void ScegliFormattazione()
{
    using enum TipoFormattazione;

    const TabellaMenu<TipoFormattazione> tipi{
        {"Documento, senza mantenimento righe␂Il programma può spostare le posizioni dei cambi di riga "
         "all'interno dei paragrafi. Adatta per la scrittura di testi in prosa"_it,
         Documento},
        {"Non documento, con mantenimento righe␂Il programma mantiene ogni riga come a sé stante, "
         "indipendentemente dalla sua lunghezza. Adatta per la scrittura di poesie, di elenchi o di "
         "listati di programmi."_it,
         NonDocumento},
    };
    // A reference into the loaded text, so the width changes there at once and is no part of what
    // ScriviEditCnf is called for.
    int& larghezza = testi.Corrente().larghezzaRiga;
    const EsitoMenu esito =
        SceltaMenu({.titolo = "tipi di formattaziòne"_it,
                    .voci = tipi.Voci(),
                    .scelta = tipi.Posto(larghezza == maiACapo ? NonDocumento : Documento)});
    // Leaving here comes before the reset below, so giving up keeps both the width and the
    // automatic formatting.
    if (!esito.tasto.Confermato())
        return;

    opzioniEdit.formattazioneAutomatica = 0;
    // The width is set aside only when there is one. Choosing the second type twice would
    // otherwise replace a remembered 65 with maiACapo, and going back to a document would have
    // nothing to restore.
    if (tipi.AzioneA(esito.scelta) == Documento)
        RendiDocumento(larghezza);
    else if (larghezza != maiACapo)
        larghezzaTolta = std::exchange(larghezza, maiACapo);
}

} // namespace

void OpzioniEditazione()
{
    const LivelloSchermo livello;
    const CambiaTono tono(Tono::Normale);
    // Must come before the menus, which open on the values held in opzioniEdit, and before the
    // write at the end.
    LeggiEditCnf();
    Parla("Scèlta opziòni relatìve a:"_it);
    const TabellaMenu<VoceOpzioni> opzioni{
        {"Lettura durante la scrittura", VoceOpzioni::Lettura},
        PostoVuoto{},
        {"Correzione␂Attìva o disattìva il controllo ortogràfico, contemporàneo alla scrittura"_it,
         VoceOpzioni::Correzione},
        {"Formattaziòne durante la scrittura"_it, VoceOpzioni::Formattazione},
    };
    const EsitoMenu esito = SceltaMenu({.titolo = "scèlta opziòni di editaziòne"_it, .voci = opzioni.Voci()});
    const auto opzione = opzioni.AzioneA(esito.scelta);
    // The empty place in the table has no action, so a missing one is treated like a menu that was
    // given up.
    if (!esito.tasto.Confermato() || !opzione)
        return;

    switch (*opzione) {
    case VoceOpzioni::Lettura:
        Ricorda(opzioniEdit.letturaInScrittura,
                MenuDaFile("LETSCRIT", {.titolo = "tipi di lettura durante la scrittura",
                                        .scelta = opzioniEdit.letturaInScrittura}));
        break;
    case VoceOpzioni::Correzione:
        Parla("Tipo di correzione:");
        // The stored value is 1 for no check and 2 for a check by words, so changing the order of
        // these items would change the meaning of saved options.
        Ricorda(opzioniEdit.controlloOrtografico, SceltaMenu({.titolo = "tipi di correzione",
                                                              .voci = {"Nessuna", "Per parole"},
                                                              .scelta = opzioniEdit.controlloOrtografico}));
        break;
    case VoceOpzioni::Formattazione:
        ScegliFormattazione();
        break;
    }
    ScriviEditCnf();
}

} // namespace zelto::zavaro
