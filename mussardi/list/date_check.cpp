#include "mussardi/list/date_check.h"

#include "lib/files/file_messages.h"
#include "lib/files/lines.h"
#include "lib/files/paths.h"
#include "lib/files/spoken_paths.h"
#include "lib/frame/codes.h"
#include "lib/frame/hand_over.h"
#include "lib/frame/scoped_value.h"
#include "lib/screen/messages.h"
#include "lib/text/paragraphs.h"
#include "lib/text/work_files.h"
#include "mussardi/disk_errors.h"
#include "mussardi/hand_overs.h"
#include "mussardi/list/slots.h"
#include "mussardi/save/merge.h"

namespace zelto::mussardi {
namespace {

using platform::FileStamp;
using platform::FolderEntry;

FileStamp DataDellaLista()
{
    return MarcaTempoFile(FileListaTesti()).ValueOr({});
}

std::string Impronta(const FolderEntry& file)
{
    return ScrittoreRighe().Numeri({file.stamp.date, file.stamp.time, file.size}).Contenuto();
}

bool SuDiscoRimovibile(const TestoCaricato& testo)
{
    return DiscoRimovibile(UnitaDi(testo.nomeFile));
}

void PrendiAttoDelCambiamento(int slot)
{
    TestoCaricato& testo = testi.Slot(slot);
    const bool inSospeso = testo.modifichePendenti != 0;
    if (ModificheDaUnire(testo)) {
        MessaggioErrore("Le modìfiche non salvàte al testo: "_it + testo.titoloTesto +
                        ", non sono più applicàbili, e sono state annullàte."_it);
        testo.modifichePendenti = 0;
        CancellaCopiaTesto(slot);
    }

    testo.numeroRighe = 0;
    AnnotaImpronta(slot);
    if (inSospeso) {
        const ValoreTemporaneo corrente(testi.testoCorrente, slot);
        std::ignore = RifaiIndice(); // or else it stays marked as not indexed
    }
}

bool Cambiato(int slot, const FolderEntry& file, FileStamp dataLista)
{
    const auto annotata = platform::ReadFile(FileImpronta(slot));
    if (annotata && *annotata == Impronta(file))
        return false;
    const TestoCaricato& testo = testi.Slot(slot);
    if (file.stamp > dataLista || !annotata || testo.numeroRighe == 0)
        return file.stamp > dataLista;
    if (testo.modifichePendenti == 0)
        return true;

    // The programs that edit a text may rewrite its file, but then they write its index too.
    const FileStamp dataIndice = MarcaTempoFile(FileParagrafi(slot)).ValueOr({});
    return ModificheDaUnire(testo) ? file.stamp >= dataIndice : file.stamp > dataIndice;
}

// Leaves the argument of the request that is being served as it is.
void RegistraControllo()
{
    const ValoreTemporaneo argomento(consegna.argomentoConsegna, {});
    SalvaTesti();
}

// Leaves the list the edits as the file holds them: saved, or kept aside while the original waits for an
// answer.
void ConcludiUnione(int slot)
{
    TestoCaricato& testo = testi.Slot(slot);
    const bool originaleInAttesa = FileNonVuoto(FileCopiaTesto(slot));
    testo.modifichePendenti = 0;
    testo.numeroRighe = 0;
    AnnotaImpronta(slot);
    AvvisaAltreCopie(slot);
    {
        const ValoreTemporaneo corrente(testi.testoCorrente, slot);
        // The indexing tells its own failure.
        std::ignore = RifaiIndice();
    }
    if (originaleInAttesa)
        testo.modifichePendenti = testo.numeroParagrafi + 1;
}

// Whether the slot's file already holds the merge of its edits, which a run that ended abruptly did not
// record.
bool UnioneInterrotta(int slot)
{
    if (!platform::Find(FileUnione(slot)))
        return false;
    const bool scritta = testi.Slot(slot).modifichePendenti != 0 && UnioneGiaScritta(slot);
    if (scritta) {
        ConcludiUnione(slot);
        RegistraControllo();
    }
    // One that stays is checked again at the next start, against the mark that it holds.
    std::ignore = platform::DeleteFile(FileUnione(slot));
    return scritta;
}

// The paragraphs of the slot's own index, when some of them lie among the edits.
std::optional<int> ParagrafiConModifiche(int slot)
{
    const std::string byte = platform::ReadFile(FileParagrafi(slot)).ValueOr({});
    const int records = Lunghezza(byte) / RecordParagrafo::dimensione;
    for (int numero = 0; numero + 1 < records; ++numero) {
        const std::string_view record =
            std::string_view(byte).substr(numero * RecordParagrafo::dimensione, RecordParagrafo::dimensione);
        if (RecordParagrafo::Decodifica(record).lunghezzaModifica != 0)
            return records - 1;
    }
    return std::nullopt;
}

// Whether the slot's file still holds the very original that waits aside: a conversion cut short before its
// commit recorded it first. The text is then what it was, of the original's type, with nothing to answer for
// but the edits that it had before, which its own index still holds: they are merged from the first
// paragraph.
bool ModificheMaiScritte(int slot)
{
    TestoCaricato& testo = testi.Slot(slot);
    if (testo.modifichePendenti == 0 || ModificheDaUnire(testo))
        return false;
    const std::string originale = platform::ReadFile(FileCopiaTesto(slot)).ValueOr({});
    const auto file = platform::ReadFile(testo.nomeFile);
    if (originale.empty() || !file || *file != originale)
        return false;
    testo.tipoTesto = LeggiTipoPrecedente(slot).value_or(testo.tipoTesto);
    testo.numeroRighe = 0;
    if (const auto paragrafi = ParagrafiConModifiche(slot)) {
        testo.numeroParagrafi = *paragrafi;
        testo.modifichePendenti = 1;
    } else {
        testo.modifichePendenti = 0;
        CancellaCopiaTesto(slot);
    }
    AnnotaImpronta(slot);
    return true;
}

// Tells the user about a file that was changed or deleted. Whether it was.
bool ControllaFile(int slot, FileStamp dataLista)
{
    if (UnioneInterrotta(slot) || ModificheMaiScritte(slot))
        return true;
    const TestoCaricato& testo = testi.Slot(slot);
    const auto file = platform::Find(testo.nomeFile);
    if (!file) {
        FinestraParlata("Il " + FileCitato(testo.nomeFile) + ", è stato cancellàto dopo l'ùltimo impiègo."_it,
                        Tono::Avviso);
    } else if (Cambiato(slot, *file, dataLista)) {
        FinestraParlata("Il testo: " + testo.titoloTesto + ", è stato modificato dopo l'ultimo impiego."_it,
                        Tono::Avviso);
    } else {
        AnnotaImpronta(slot);
        return false;
    }
    PrendiAttoDelCambiamento(slot);
    return true;
}

std::string StatoDelDisco(std::string_view percorso, DosError errore)
{
    const std::string disco = DiscoDi(percorso);
    if (errore == DosError::FileNotFound)
        return "Il" + disco + ", non è quello giusto."_it;
    if (errore != DosError::PathNotFound && errore != DosError::Critical)
        return disco;
    return DimensioneFile(Radice(UnitaDi(percorso)) + "*.*") ? "Il" + disco + ", non è quello giùsto."_it
                                                             : "Manca il" + disco + '.';
}

// False when the user gives up.
bool AttendiDisco(std::string_view percorso)
{
    for (;;) {
        const auto data = MarcaTempoFile(percorso);
        if (data)
            return true;
        const std::string richiesta =
            StatoDelDisco(percorso, data.Error()) + '\r' + RichiestaDisco(percorso) + "\rEsc, per rinunciare";
        if (FinestraParlata(richiesta, Tono::Normale, ModoFinestra::AttendeTasto).Annullato())
            return false;
    }
}

void RichiediCartella(std::string_view percorso)
{
    if (MarcaTempoFile(percorso).Error() != DosError::PathNotFound)
        return;
    FinestraParlata("La " + ParolaCartella(false) + " del " + FileCitato(percorso) +
                    ", è stata cancellata dopo l'ultimo impiego.\rImpossibile proseguire."_it);
    Termina(codice::mussardi::nuoviTesti);
}

bool ControllaTesti(bool (*daControllare)(const TestoCaricato&))
{
    const FileStamp dataLista = DataDellaLista();
    bool cambiati = false;
    for (int slot = 1; slot <= testi.NumeroTesti(); ++slot) {
        const TestoCaricato& testo = testi.Slot(slot);
        if (!daControllare(testo))
            continue;
        // A disk or a folder that is missing may yet come back.
        const auto data = MarcaTempoFile(testo.nomeFile);
        if (data || (data.Error() == DosError::FileNotFound && !SuDiscoRimovibile(testo)))
            cambiati = ControllaFile(slot, dataLista) || cambiati;
    }
    if (cambiati)
        RegistraControllo();
    return cambiati;
}

} // namespace

void ControllaDate()
{
    const FileStamp dataLista = DataDellaLista();
    bool cambiati = false;
    for (int slot = 1; slot <= testi.NumeroTesti();) {
        const TestoCaricato& testo = testi.Slot(slot);
        if (SuDiscoRimovibile(testo) && !AttendiDisco(testo.nomeFile)) {
            ChiudiTesto(slot);
            continue;
        }
        RichiediCartella(testo.nomeFile);
        cambiati = ControllaFile(slot++, dataLista) || cambiati;
    }
    if (cambiati)
        RegistraControllo();
}

void ControllaTestiInSospeso()
{
    ControllaTesti([](const TestoCaricato& testo) { return testo.modifichePendenti != 0; });
}

bool ControllaTestiIndicizzati()
{
    return ControllaTesti(
        [](const TestoCaricato& testo) { return testo.numeroRighe != 0 || testo.modifichePendenti != 0; });
}

std::string PercorsoMancante(std::string_view percorso)
{
    const DosError errore = MarcaTempoFile(percorso).Error();
    if (errore != DosError::PathNotFound && errore != DosError::Critical)
        return {};
    if (DiscoRimovibile(UnitaDi(percorso)))
        return StatoDelDisco(percorso, errore);
    return "La " + ParolaCartella(false) + " del " + FileCitato(percorso) + ", non c'è più."_it;
}

void AvvisaAltreCopie(int slot)
{
    for (const int altro : AltriSlotDelFile(slot))
        PrendiAttoDelCambiamento(altro);
}

std::string FileImpronta(int slot)
{
    return CartellaTempBase() + "DATA" + std::to_string(slot) + ".TMP";
}

void AnnotaImpronta(int slot)
{
    const std::string nome = FileImpronta(slot);
    const auto file = platform::Find(testi.Slot(slot).nomeFile);
    if (file && platform::ReadFile(nome).ValueOr({}) == Impronta(*file))
        return;
    // With none on record, the date of the list decides alone.
    if (!file || !platform::ReplaceFile(nome, Impronta(*file)))
        std::ignore = platform::DeleteFile(nome);
}

} // namespace zelto::mussardi
