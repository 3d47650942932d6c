/*
 * Lets the user set the type of the current text, hands its file to the file manager, or sends it
 * on as plain text. The table of formats links the menu items to types in both directions: from
 * the text's type to the item proposed, and from the chosen item back to a type. The other
 * programs work on the file, so pending edits are dealt with before a hand-over. The main loop
 * calls these functions and uses the answer of ScegliTipoFile to decide whether an action was
 * completed.
 */
#include "mussardi/use/file_jobs.h"

#include "lib/files/file_helpers.h"
#include "lib/files/file_messages.h"
#include "lib/input/help_context.h"
#include "lib/menu/menu_file.h"
#include "lib/menu/table.h"
#include "lib/screen/messages.h"
#include "lib/speech/speak.h"
#include "lib/text/paragraphs.h"
#include "lib/text/work_files.h"
#include "mussardi/disk_errors.h"
#include "mussardi/hand_overs.h"
#include "mussardi/save/merge.h"
#include "mussardi/save/saving.h"

namespace zelto::mussardi {
namespace {

// What an item of TIPOFILE stands for: a type and, for plain text, whether it keeps its lines as they are.
struct Formato {
    TipoTesto tipo;
    bool righeMantenute = false;

    // Lookups compare both fields, which is what tells the two plain-text items apart.
    bool operator==(const Formato&) const = default;
};

// The lines of TIPOFILE, in its order, by their texts.
const TabellaMenu<Formato> formati{
    {"Testo sémplice, documénto"_it, {TipoTesto::Ascii}},
    {"Testo sémplice, non documénto"_it, {TipoTesto::Ascii, true}},
    {"WordStar", {TipoTesto::Wordstar}},
    {"WordStar 6", {TipoTesto::Wordstar6}},
    {"WordStar 2000", {TipoTesto::Wordstar2000}},
    {"Word per DOS", {TipoTesto::WordDos}},
    {"Testo ≡write"_it, {TipoTesto::Write}},
    {"Word 2 per Wìndows"_it, {TipoTesto::WordWindows2}},
    {"Word 6 per Wìndows"_it, {TipoTesto::WordWindows6}},
    {"Pàgina ≡html"_it, {TipoTesto::Html}},
    {"Archìvio"_it, {TipoTesto::Database}},
    {"Non leggìbile"_it, {TipoTesto::NonLeggibile}},
};

int VoceDelTipo(TipoTesto tipo, int larghezza)
{
    // The width decides between the first two items: with maiACapo it is the second, "non
    // documénto", and with 70 the first.
    if (tipo <= TipoTesto::Ascii)
        return formati.Posto({TipoTesto::Ascii, larghezza == maiACapo});
    const int posto = formati.Posto({tipo});
    // A type without an item of its own gives position 0, and the menu then starts on the last
    // item, "Non leggìbile".
    return posto > 0 ? posto : formati.Posto({TipoTesto::NonLeggibile});
}

EsitoMenu MenuTipoFile(const TestoCaricato& testo)
{
    const PilaContesto contesto("G1");
    Parla("Tipo di ≡file:"_it);
    Menu menu{.titolo = "tipi di ≡file per: ≡≡"_it + testo.nomeFile,
              .scelta = VoceDelTipo(testo.tipoTesto, testo.larghezzaRiga),
              .funzioniLocali = {{{CodiceTasto::F5, "Riconosciménto automàtico"_it}}}};
    for (;;) {
        EsitoMenu esito = MenuDaFile("TIPOFILE", menu);
        if (esito.tasto != CodiceTasto::F5)
            return esito;
        // F5 does not choose anything: the menu opens again on the recognised type, which the user
        // still has to confirm.
        menu.scelta = VoceDelTipo(RiconosciTipoFile(testo.nomeFile), testo.larghezzaRiga);
    }
}

// False when the user gives up.
bool SistemaModifichePerGestione(const TestoCaricato& testo)
{
    const std::string sulFile = "sul " + FileCitato(testo.nomeFile);
    const TabellaMenu<bool> salvaPrima{
        {"Salvàre prima le modìfiche␂Salvataggio delle modifiche al testo, e quindi passaggio ad "
         "operazioni di copia, o di cancellazione, "_it +
             sulFile + ", come modificato in seguito al salvataggio",
         true},
        {"Gestìre il ≡file originàle␂Operazioni di còpia, o di cancellazione, "_it + sulFile +
             ", come era prima delle modifiche apportate al testo. Le modifiche, potranno comunque "
             "essere salvate successivamente",
         false},
    };
    const EsitoMenu esito =
        SceltaMenu({.titolo = "Gestiòne di un ≡file, il cui contenuto è stato modificato"_it,
                    .voci = salvaPrima.Voci()});
    if (esito.tasto.Annullato())
        return false;
    // Managing the original file goes ahead at once. Saving first goes ahead only if the save is
    // concluded, so a failed or abandoned one stops the hand-over.
    return !salvaPrima.AzioneA(esito.scelta).value_or(false) ||
           Concluso(SalvaTesto(testi.testoCorrente, ModoSalvataggio::Salva));
}

} // namespace

bool ScegliTipoFile()
{
    TestoCaricato& testo = testi.Corrente();
    const EsitoMenu esito = MenuTipoFile(testo);
    if (esito.tasto.Annullato())
        return false;

    const Formato formato = formati.AzioneA(esito.scelta).value_or(Formato{TipoTesto::NonLeggibile});
    const TipoTesto tipo = formato.tipo;
    // Going from kept lines to a document leaves no usable width, so it has to be found anew even
    // though the type stays Ascii.
    const bool daMisurare = formato == Formato{TipoTesto::Ascii} && testo.larghezzaRiga == maiACapo;
    // Going the other way, from document to kept lines, changes neither type nor file contents:
    // the index stays and just the width is set below.
    if (tipo != testo.tipoTesto || daMisurare) {
        // The new index is made from the file, so the edits must be there.
        if (testo.modifichePendenti != 0 && !SalvaTestoCorrente())
            return false;
        testo.tipoTesto = tipo;
        // With no lines on record, the main loop asks for the index before it uses the text again.
        testo.numeroRighe = 0;
    }
    if (daMisurare)
        testo.larghezzaRiga = 0;
    else if (formato.righeMantenute)
        testo.larghezzaRiga = maiACapo;
    // On false the main loop goes back to the menu, even for a caller that wanted a single action.
    return tipo != TipoTesto::NonLeggibile;
}

void GestisciFile()
{
    const TestoCaricato& testo = testi.Corrente();
    // Availability comes first, so the user is not asked about edits for a program that cannot
    // run.
    if (ProgrammaDisponibile(programma::fustalpe) &&
        (testo.modifichePendenti == 0 || SistemaModifichePerGestione(testo)))
        ConsegnaLista(programma::fustalpe, codice::fustalpe::gestisciFile);
}

void InviaTesto()
{
    if (!ProgrammaDisponibile(programma::zuzezaro))
        return;

    const TestoCaricato& testo = testi.Corrente();
    if (testo.tipoTesto == TipoTesto::Ascii) {
        // Plain text is sent straight from its own file, which must therefore hold the latest
        // edits.
        if (testo.modifichePendenti == 0 || SalvaTestoCorrente())
            EseguiProgramma(programma::zuzezaro, codice::zuzezaro::inviaTesto, testo.nomeFile);
        return;
    }

    // One left from before would pass for the converted text.
    const std::string convertito = FileAusilio();
    if (!CancellaSeEsiste(convertito)) {
        MessaggioErrore(MotivoNonCancellato(convertito));
        return;
    }
    // Both are needed: the converter must have run, and its output must be there to send.
    if (EseguiERicarica(programma::zavaro, codice::zavaro::converti, testo.nomeFile).eseguito &&
        DimensioneFile(convertito))
        EseguiProgramma(programma::zuzezaro, codice::zuzezaro::inviaTesto, convertito);
    // Removed whether or not it was sent, so that no converted copy stays behind.
    CancellaFileModello(convertito);
}

} // namespace zelto::mussardi
