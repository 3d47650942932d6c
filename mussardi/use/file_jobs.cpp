#include "mussardi/use/file_jobs.h"

#include "lib/files/file_messages.h"
#include "lib/input/help_context.h"
#include "lib/menu/menu_file.h"
#include "lib/speech/speak.h"
#include "lib/text/paragraphs.h"
#include "lib/text/work_files.h"
#include "mussardi/disk_errors.h"
#include "mussardi/hand_overs.h"
#include "mussardi/save/merge.h"
#include "mussardi/save/saving.h"

namespace zelto::mussardi {
namespace {

// The items of TIPOFILE. Between the second and the eleventh, an item is its type plus one.
constexpr int voceDocumento = 1;
constexpr int voceNonDocumento = 2;
constexpr int voceArchivio = 11;
constexpr int voceNonLeggibile = 12;

int VoceDelTipo(TipoTesto tipo, int larghezza)
{
    if (tipo <= TipoTesto::Ascii)
        return larghezza == maiACapo ? voceNonDocumento : voceDocumento;
    if (tipo <= TipoTesto::Html)
        return static_cast<int>(tipo) + 1;
    return tipo == TipoTesto::Database ? voceArchivio : voceNonLeggibile;
}

TipoTesto TipoDellaVoce(int voce)
{
    if (voce <= voceNonDocumento)
        return TipoTesto::Ascii;
    if (voce < voceArchivio)
        return static_cast<TipoTesto>(voce - 1);
    return voce == voceArchivio ? TipoTesto::Database : TipoTesto::NonLeggibile;
}

EsitoMenu MenuTipoFile(const TestoCaricato& testo)
{
    const PilaContesto contesto("G1");
    Parla("Tipo di ≡file:"_it);
    Menu menu{.titolo = "tipi di ≡file per: ≡≡"_it + testo.nomeFile,
              .scelta = VoceDelTipo(testo.tipoTesto, testo.larghezzaRiga),
              .funzioniLocali = {{"5: Riconosciménto automàtico"_it}}};
    for (;;) {
        EsitoMenu esito = MenuDaFile("TIPOFILE", menu);
        if (esito.tasto != CodiceTasto::F5)
            return esito;
        menu.scelta = VoceDelTipo(RiconosciTipoFile(testo.nomeFile), testo.larghezzaRiga);
    }
}

// False when the user gives up.
bool SistemaModifichePerGestione(const TestoCaricato& testo)
{
    constexpr int salvaPrima = 1;

    const std::string sulFile = "sul " + FileCitato(testo.nomeFile);
    const EsitoMenu esito = SceltaMenu({
        .titolo = "Gestiòne di un ≡file, il cui contenuto è stato modificato"_it,
        .voci = {"Salvàre prima le modìfiche␂Salvataggio delle modifiche al testo, e quindi passaggio ad "
                 "operazioni di copia, o di cancellazione, "_it +
                     sulFile + ", come modificato in seguito al salvataggio",
                 "Gestìre il ≡file originàle␂Operazioni di còpia, o di cancellazione, "_it + sulFile +
                     ", come era prima delle modifiche apportate al testo. Le modifiche, potranno comunque "
                     "essere salvate successivamente"},
    });
    if (esito.tasto.Annullato())
        return false;
    return esito.scelta != salvaPrima || Concluso(SalvaTesto(testi.testoCorrente, ModoSalvataggio::Salva));
}

} // namespace

bool ScegliTipoFile()
{
    TestoCaricato& testo = testi.Corrente();
    const EsitoMenu esito = MenuTipoFile(testo);
    if (esito.tasto.Annullato())
        return false;

    const TipoTesto tipo = TipoDellaVoce(esito.scelta);
    const bool daMisurare = esito.scelta == voceDocumento && testo.larghezzaRiga == maiACapo;
    if (tipo != testo.tipoTesto || daMisurare) {
        // The new index is made from the file, so the edits must be there.
        if (testo.modifichePendenti != 0 && !SalvaTestoCorrente())
            return false;
        testo.tipoTesto = tipo;
        testo.numeroRighe = 0;
    }
    if (daMisurare)
        testo.larghezzaRiga = 0;
    else if (esito.scelta == voceNonDocumento)
        testo.larghezzaRiga = maiACapo;
    return tipo != TipoTesto::NonLeggibile;
}

void GestisciFile()
{
    const TestoCaricato& testo = testi.Corrente();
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
        if (testo.modifichePendenti == 0 || SalvaTestoCorrente())
            EseguiProgramma(programma::zuzezaro, codice::zuzezaro::inviaTesto, testo.nomeFile);
        return;
    }

    const std::string convertito = FileAusilio();
    CancellaFileModello(convertito);
    if (EseguiERicarica(programma::zavaro, codice::zavaro::converti, testo.nomeFile).eseguito &&
        DimensioneFile(convertito))
        EseguiProgramma(programma::zuzezaro, codice::zuzezaro::inviaTesto, convertito);
    CancellaFileModello(convertito);
}

} // namespace zelto::mussardi
