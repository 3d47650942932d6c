#include "mussardi/hand_overs.h"

#include "lib/files/file_helpers.h"
#include "lib/frame/scoped_value.h"
#include "lib/text/paragraphs.h"
#include "lib/text/strings.h"
#include "lib/text/work_files.h"
#include "mussardi/list/list_menus.h"
#include "mussardi/list/private_folder.h"
#include "mussardi/save/backups.h"

namespace zelto::mussardi {
namespace {

// A reader beyond the border of a child run is out of reach.
bool LettoreTraIChiamanti()
{
    for (const std::string& chiamante : Dividi(consegna.catenaProgrammi, ',')) {
        if (chiamante == programma::vazov || chiamante == confineFiglio)
            return chiamante == programma::vazov;
    }
    return false;
}

bool ListaProntaPer(std::string_view programma)
{
    return ProgrammaDisponibile(programma) && SalvaTesti();
}

} // namespace

void ConsegnaLista(std::string_view programma, int codice)
{
    if (ListaProntaPer(programma))
        ChiamaProgramma(programma, {codice, testi.Corrente().nomeFile});
}

void ConsegnaTesto(int codice)
{
    using namespace codice::zavaro;

    const bool perZavaro = codice == stampa || codice == formattaZona || codice == menuConversione ||
                           codice == anteprima || codice == convertiAnsi;
    CancellaCopieScadute();
    ConsegnaLista(perZavaro ? programma::zavaro : programma::rovado, codice);
}

void AlLettore(Impiego impiego)
{
    const ValoreTemporaneo secondario(consegna.codiceSecondario, Numero(impiego));
    CancellaCopieScadute();
    if (LettoreTraIChiamanti())
        TornaAlLettore();
    else
        ConsegnaLista(programma::vazov, consegna.codiceConsegna);
}

void TornaAlLettore()
{
    if (ListaProntaPer(programma::vazov))
        TornaAlChiamante(programma::vazov);
}

void CambiaTipoElenco()
{
    if (!ListaProntaPer(programma::ziviviv) || !CopiaDati(FileListaTesti(), FileListaArchivi()))
        return;
    const ValoreTemporaneo codice(consegna.codiceConsegna, codice::ziviviv::riprendi);
    PassaAProgramma(programma::ziviviv);
}

void Rispondi(int codice)
{
    consegna.codiceConsegna = codice;
    TornaAlChiamante();
}

void RispondiConLista(int codice)
{
    SalvaTesti();
    Rispondi(codice);
}

void Termina(int codice)
{
    if (EsecuzioneAnnidata())
        ConcludiEsecuzioneAnnidata();
    Rispondi(codice);
}

void ConcludiLavoro()
{
    SalvaTesti();
    CancellaFileModello(FileSelezione());
    CancellaFileModello(FileModifiche());
    Termina(codice::farmoldi::dopoTesti);
}

} // namespace zelto::mussardi
