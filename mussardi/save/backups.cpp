#include "mussardi/save/backups.h"

#include "lib/files/file_helpers.h"
#include "lib/text/work_files.h"
#include "mussardi/list/date_check.h"
#include "mussardi/list/slots.h"
#include "mussardi/save/merge.h"

namespace zelto::mussardi {

void CancellaCopieScadute()
{
    for (int slot = 1; slot <= testi.NumeroTesti(); ++slot) {
        const TestoCaricato& testo = testi.Slot(slot);
        if (testo.modifichePendenti != 0)
            continue;
        CancellaCopiaTesto(slot);
        // Only a file marked read-only from outside stays, since the system marks none of its own.
        if (testo.statoIndiceVoci != StatoIndiceVoci::InLavorazione)
            std::ignore = platform::DeleteFile(FileCopiaIndice(slot));
    }
}

void CancellaCopieSuperate(int slotSalvato)
{
    for (const int slot : AltriSlotDelFile(slotSalvato)) {
        CancellaCopiaTesto(slot);
        if (TestoCaricato& testo = testi.Slot(slot); !ModificheDaUnire(testo))
            testo.modifichePendenti = 0;
    }
}

bool AssicuraCopia(int slot)
{
    CancellaCopieScadute();
    const std::string copia = FileCopiaTesto(slot);
    return DimensioneFile(copia) || CopiaDati(testi.Slot(slot).nomeFile, copia);
}

bool RipristinaTesto(int slot)
{
    TestoCaricato& testo = testi.Slot(slot);
    if (!DimensioneFile(FileCopiaTesto(slot)))
        return true;
    if (CopiaFile(FileCopiaTesto(slot), testo.nomeFile) != EsitoFile::Fatto)
        return false;
    testo.tipoTesto = LeggiTipoPrecedente(slot).value_or(testo.tipoTesto);
    AvvisaAltreCopie(slot);
    return true;
}

bool RipristinaVoci(int slot)
{
    const std::string& fileIndice = testi.Slot(slot).fileIndice;
    return fileIndice.empty() || !DimensioneFile(FileCopiaIndice(slot)) ||
           CopiaFile(FileCopiaIndice(slot), fileIndice) == EsitoFile::Fatto;
}

StatoIndiceVoci StatoDelleVoci(const TestoCaricato& testo)
{
    return FileNonVuoto(testo.fileIndice) ? StatoIndiceVoci::Presente : StatoIndiceVoci::Nessuno;
}

} // namespace zelto::mussardi
