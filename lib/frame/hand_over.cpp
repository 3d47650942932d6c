/*
 * Carries the consegna record from one program to the next as plain lines without field names.
 * Reading and writing rely on the same order, so both lists must change together.
 */
#include "lib/frame/hand_over.h"

#include "lib/files/lines.h"
#include "lib/frame/folders.h"
#include "platform/folder.h"

namespace zelto {
namespace {

std::string FileVariabili()
{
    return FileDati("VARIAB.DAT");
}

} // namespace

void CaricaVariabili()
{
    auto file = LettoreRighe::DaFile(FileVariabili());
    // Initialisers in braces run in the order written, so each call takes the next line of the
    // file.
    const StatoConsegna letta{
        .codiceConsegna = file.Numero(),
        .codiceSecondario = file.Numero(),
        .catenaProgrammi = file.Riga(),
        .argomentoConsegna = file.Riga(),
        .bufferMacro = file.Riga(),
        .registrazioneMacro = file.Numero() != 0,
        .prossimoAnnuncioOra = file.Riga(),
        .uscitaTotale = file.Numero() != 0,
    };
    // The record is first read into a copy, so one that is cut short never leaves consegna half
    // replaced.
    if (!file.Incompleto())
        consegna = letta;
}

platform::Status SalvaVariabili()
{
    return ScrittoreRighe()
        .Numero(consegna.codiceConsegna)
        .Numero(consegna.codiceSecondario)
        .Riga(consegna.catenaProgrammi)
        .Riga(consegna.argomentoConsegna)
        .Riga(consegna.bufferMacro)
        .Numero(consegna.registrazioneMacro)
        .Riga(consegna.prossimoAnnuncioOra)
        .Numero(consegna.uscitaTotale)
        .Salva(FileVariabili());
}

platform::Status DimenticaVariabili()
{
    return platform::DeleteFile(FileVariabili());
}

} // namespace zelto
