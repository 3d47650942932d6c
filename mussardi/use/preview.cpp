/*
 * Closes the print preview or turns it into a lasting text. To replace the text it was made from,
 * the preview file is copied over that text's file, and the preview's record takes over the
 * other's names and moves into its slot. To become a new text, it is saved under another name. In
 * both cases the main loop is sent on to the menu. The preview is recognised by its file name
 * alone, FileAnteprima().
 */
#include "mussardi/use/preview.h"

#include "lib/files/file_helpers.h"
#include "lib/files/file_messages.h"
#include "lib/files/spoken_paths.h"
#include "lib/menu/menu.h"
#include "lib/menu/table.h"
#include "lib/screen/messages.h"
#include "lib/text/paragraphs.h"
#include "lib/text/work_files.h"
#include "mussardi/disk_errors.h"
#include "mussardi/list/date_check.h"
#include "mussardi/list/slots.h"
#include "mussardi/save/backups.h"
#include "mussardi/save/saving.h"

namespace zelto::mussardi {
namespace {

bool SostituisciConAnteprima(int slot)
{
    const TestoCaricato& testo = testi.Slot(slot);
    if (AttributiFile(testo.nomeFile).readOnly) {
        MessaggioErrore(MotivoFileProtetto(testo.nomeFile));
        return false;
    }
    // The backup and the former type are secured before the copy below, because that overwrites
    // the user's file.
    if (!AssicuraCopia(slot))
        return false;
    if (SalvaTipoPrecedente(slot, testo.tipoTesto) &&
        CopiaFile(FileAnteprima(), testo.nomeFile) == EsitoFile::Fatto)
        return true;
    AvvisoNonScritto(testo.nomeFile);
    return false;
}

void Sovrapponi(std::optional<int> slot)
{
    if (!slot)
        return MessaggioErrore("Il testo da cui proviène l'anteprìma, non è più caricàto."_it);
    if (!SostituisciConAnteprima(*slot))
        return;
    // This comes after the file has been replaced, so a refused or failed copy warns nobody.
    AvvisaAltreCopie(*slot);

    const int anteprima = testi.testoCorrente;
    const TestoCaricato& origine = testi.Slot(*slot);
    TestoCaricato& testo = testi.Corrente();
    // The names and the last use are taken over while the other slot still holds them, since the
    // move below puts the preview there.
    testo.nomeFile = origine.nomeFile;
    testo.titoloTesto = origine.titoloTesto;
    testo.testoOrigine = origine.testoOrigine;
    testo.ultimoImpiego = origine.ultimoImpiego;
    testo.modifichePendenti = testo.numeroParagrafi + 1;

    // The backups in force are those of the other slot.
    CancellaCopiaTesto(anteprima);
    SpostaTesto(anteprima, *slot);
    ChiudiTesto(anteprima);
    CancellaFileModello(FileAnteprima());
    consegna.codiceConsegna = codice::mussardi::menuUso;
}

void GeneraNuovoTesto(std::optional<int> origine)
{
    if (!Concluso(SalvaTesto(testi.testoCorrente, ModoSalvataggio::ConAltroNomeDallOrigine)))
        return;
    TestoCaricato& testo = testi.Corrente();
    testo.titoloTesto = NomeFileParlato(testo.nomeFile);
    // The origin may have been closed since; the new text then keeps the last use it already had.
    if (origine)
        testo.ultimoImpiego = testi.Slot(*origine).ultimoImpiego;
    consegna.codiceConsegna = codice::mussardi::menuUso;
}

} // namespace

bool InAnteprima()
{
    return StessoFile(testi.Corrente().nomeFile, FileAnteprima());
}

void ChiudiAnteprima()
{
    const auto anteprima = SlotDelFile(FileAnteprima());
    if (!anteprima)
        return;
    // Another text is selected before the preview's file and slot go: the origin if it is still
    // loaded, or else the first.
    if (InAnteprima())
        SelezionaTesto(CercaTestoCaricato().value_or(1));
    CancellaFileModello(FileAnteprima());
    ChiudiTesto(*anteprima);
}

void GeneraTestoDallAnteprima()
{
    const auto origine = CercaTestoCaricato();
    // With the origin closed, its title is made from the file name that the preview remembers.
    // Sovrapponi then declines, as there is no slot to replace.
    const std::string titolo =
        origine ? testi.Slot(*origine).titoloTesto : NomeFileParlato(testi.Corrente().testoOrigine);
    const TabellaMenu<bool> sovrapporre{{"Sovrappòrre a: "_it + titolo, true},
                                        {"Generàre un nuòvo tèsto"_it, false}};
    const EsitoMenu esito =
        SceltaMenu({.titolo = "Generaziòne tèsto, da anteprìma di stàmpa"_it, .voci = sovrapporre.Voci()});
    if (esito.tasto.Annullato())
        return;
    if (sovrapporre.AzioneA(esito.scelta).value_or(false))
        Sovrapponi(origine);
    else
        GeneraNuovoTesto(origine);
}

} // namespace zelto::mussardi
