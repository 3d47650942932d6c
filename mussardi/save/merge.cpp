/*
 * Rebuilds a text from its own file and the file of the edits, following the paragraph index that
 * tells where each piece lies. ScriviTestoUnito drives the work on a replacement file: Unione
 * copies the part before the first edited paragraph in one piece, then the rest paragraph by
 * paragraph, and the result is committed at the end. When the destination is the text's own file,
 * a checksum of the new content is recorded just before the commit and the index is rewritten just
 * after it. UnioneGiaScritta compares that checksum with the file.
 */
#include "mussardi/save/merge.h"

#include "lib/files/lines.h"
#include "lib/screen/messages.h"
#include "lib/text/html.h"
#include "lib/text/paragraphs.h"
#include "lib/text/work_files.h"
#include "mussardi/index/scan.h"
#include "mussardi/list/date_check.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

namespace zelto::mussardi {
namespace {

// Record n is at n - 1, and the end record is last. Empty when the file does not hold them all.
std::vector<RecordParagrafo> LeggiIndice(int slot)
{
    const std::string byte = platform::ReadFile(FileParagrafi(slot)).ValueOr({});
    const int paragrafi = testi.Slot(slot).numeroParagrafi;
    std::vector<RecordParagrafo> indice;
    // The end record makes one more than the paragraphs. With 3 paragraphs, a file of 3 whole
    // records gives 3 >= 3 and an empty result, while 4 records are enough.
    if (paragrafi >= Lunghezza(byte) / RecordParagrafo::dimensione)
        return indice;
    for (int numero = 0; numero <= paragrafi; ++numero)
        indice.push_back(RecordParagrafo::Decodifica(std::string_view(byte).substr(
            numero * RecordParagrafo::dimensione, RecordParagrafo::dimensione)));
    return indice;
}

// Whether the file's text ends there too, so that what follows is the format's and not deleted text.
bool FinisceIn(const File& file, TipoTesto tipo, int fine)
{
    // Positions in the index count from 1 and those of Read from 0. Upper case lets a closing tag
    // match however it was typed.
    const std::string seguito = Maiuscole(file.Read(std::max(fine, 1) - 1, 8).ValueOr({}));
    switch (tipo) {
    case TipoTesto::Wordstar:
    case TipoTesto::Wordstar6:
        return seguito.empty() || seguito.starts_with(fineWordstar);
    case TipoTesto::WordDos:
    case TipoTesto::Write:
    case TipoTesto::WordWindows2:
    case TipoTesto::WordWindows6:
        return seguito.empty() || Contiene(seguito, '\0');
    case TipoTesto::Html:
        return seguito.empty() || seguito.starts_with("</BODY") || seguito.starts_with("</HTML");
    default:
        return seguito.empty();
    }
}

bool Accoda(const File& sorgente, int lunghezza, File& uscita)
{
    // The target position counts from 1, so Size() + 1 is just past the last byte written.
    return CopiaFile(sorgente, {.lunghezza = lunghezza}, uscita, uscita.Size() + 1) == EsitoFile::Fatto;
}

// One merge of one slot: Scrivi first, then AllineaIndice once the output has taken the place of
// the text's file. Bytes wait in blocco_ between steps, so what ScriviParagrafi leaves there must
// still be appended by Scrivi.
class Unione {
public:
    Unione(int slot, File file)
        : slot_(slot), testo_(testi.Slot(slot)), file_(std::move(file)), indice_(LeggiIndice(slot))
    {
    }

    // With no paragraph to merge, the last ones may still have been deleted.
    bool Necessaria() const
    {
        if (ModificheDaUnire(testo_))
            return true;
        // The end record tells where the text stops. If the file goes on with other text there,
        // deleted paragraphs are still in it, and it has to be written anew even though no
        // paragraph is edited.
        return testo_.modifichePendenti != 0 && testo_.numeroRighe != 0 && !indice_.empty() &&
               !FinisceIn(file_, testo_.tipoTesto, indice_.back().inizio);
    }

    bool Scrivi(File& uscita)
    {
        if (!Necessaria())
            return Accoda(file_, file_.Size(), uscita);
        if (indice_.empty())
            return false;

        // An HTML paragraph may lean on the tags of the one before.
        const bool html = testo_.tipoTesto == TipoTesto::Html;
        // The pending value is the number of the first edited paragraph, or one past the last.
        // With 10 plain paragraphs and a value of 11, indice_[10] is the end record: everything up
        // to the end of the text is copied, the loop over the paragraphs does nothing, and a
        // deleted tail is left out.
        const int primo =
            std::clamp(testo_.modifichePendenti - (html ? 1 : 0), 1, testo_.numeroParagrafi + 1);
        // The bytes before the paragraph: one that starts at 901 leaves 900 of them intact.
        const int intatti = indice_[primo - 1].inizio - 1;
        // With nothing before its first paragraph, an HTML text is given a head. The positions in
        // the index hold only if they already allow for exactly that length; otherwise spostato_
        // keeps AllineaIndice from storing them.
        if (html && primo == 1 && (intatti <= 0 || file_.Size() == 0)) {
            blocco_ = IntestazioneHtml();
            spostato_ = intatti != Lunghezza(blocco_);
        } else if (intatti > 0 && !Accoda(file_, intatti, uscita)) {
            return false;
        }
        unita_ = true;
        return ScriviParagrafi(primo, uscita) && uscita.Append(blocco_ + (html ? chiusuraHtml : ""));
    }

    // An index that cannot be kept is made again at the next use.
    void AllineaIndice()
    {
        // After a plain copy every byte is where it was, so the index still matches.
        if (!unita_)
            return;
        std::string byte;
        for (const RecordParagrafo& record : indice_)
            byte += record.NelFile().Codifica();
        if (spostato_ || !platform::ReplaceFile(FileParagrafi(slot_), byte))
            testo_.numeroRighe = 0;
    }

private:
    bool ScriviParagrafi(int primo, File& uscita)
    {
        const auto modifiche = File::Open(FileModifiche(), OpenMode::Read);
        const int capienza = DimensioneBlocco(indice_.back().inizio);
        for (int numero = primo; numero <= testo_.numeroParagrafi; ++numero) {
            const RecordParagrafo& record = indice_[numero - 1];
            const bool modificato = record.lunghezzaModifica != 0;
            // inizio is a place in the merged text, posizioneTesto the place in the source. The
            // length is the distance to the next start, so 101 followed by 161 means 60 bytes; the
            // end record closes the last paragraph. A missing file of edits matters only when an
            // edited paragraph is reached.
            if ((modificato && !modifiche) ||
                !Aggiungi(modificato ? *modifiche : file_, record.posizioneTesto,
                          std::int64_t{indice_[numero].inizio} - record.inizio))
                return false;
            // The exchange leaves the block empty for the next paragraphs. A remainder below
            // capienza is not written here.
            if (Lunghezza(blocco_) >= capienza && !uscita.Append(std::exchange(blocco_, {})))
                return false;
            if (TastoDuranteLavoro())
                Messaggio("Attendere," +
                          NumeroConSegno(std::lround(100.0 * numero / testo_.numeroParagrafi)) +
                          " per cento");
        }
        return true;
    }

    bool Aggiungi(const File& sorgente, int posizione, std::int64_t lunghezza)
    {
        if (lunghezza == 0)
            return true;
        // The piece must lie wholly inside the source. In a file of 100 bytes, position 91 with
        // length 10 passes, and with length 11 it fails, as does a negative length from starts
        // that are out of order.
        if (lunghezza < 0 || posizione < 1 || posizione - 1 + lunghezza > sorgente.Size())
            return false;
        const auto byte = CaricaBloccoFile(sorgente, posizione, static_cast<int>(lunghezza));
        blocco_ += byte.ValueOr({});
        return static_cast<bool>(byte);
    }

    int slot_;
    TestoCaricato& testo_;
    File file_;
    std::vector<RecordParagrafo> indice_;
    std::string blocco_;
    bool unita_ = false;
    bool spostato_ = false; // by a head that the index does not know of
};

// The size and a 32-bit FNV-1a hash, read in blocks of 64 KB. An empty result means a failed read
// only, since an empty file still gives its size and the starting value.
std::string ImprontaContenuto(const File& file)
{
    constexpr int blocco = 1 << 16;
    std::uint32_t somma = 2166136261U;
    for (int inizio = 0; inizio < file.Size(); inizio += blocco) {
        const auto byte = file.Read(inizio, blocco);
        if (!byte)
            return {};
        for (const unsigned char carattere : *byte)
            somma = (somma ^ carattere) * 16777619U;
    }
    return ScrittoreRighe().Numeri({file.Size(), static_cast<int>(somma)}).Contenuto();
}

bool AnnunciaUnione(int slot, const File& uscita)
{
    const std::string impronta = ImprontaContenuto(uscita);
    // Without a checksum the merge is given up, so the text's file is not replaced while no mark
    // describes it.
    return !impronta.empty() && platform::ReplaceFile(FileUnione(slot), impronta);
}

bool CopiaContenuto(std::string_view percorso, File& uscita)
{
    const auto file = ApriFileDos(percorso, OpenMode::Read);
    return file && Accoda(*file, file->Size(), uscita);
}

} // namespace

bool ModificheDaUnire(const TestoCaricato& testo)
{
    // With 10 paragraphs, 1 to 10 give true. 0 means no edits, and 11 means edits that are pending
    // but need no paragraph merged.
    return testo.modifichePendenti >= 1 && testo.modifichePendenti <= testo.numeroParagrafi;
}

std::string FileUnione(int slot)
{
    return CartellaTempBase() + "UNIONE" + std::to_string(slot) + ".TMP";
}

bool UnioneGiaScritta(int slot)
{
    const auto annotata = platform::ReadFile(FileUnione(slot));
    const auto file = File::Open(testi.Slot(slot).nomeFile, OpenMode::Read);
    // If the run ended before the commit, the file still has its old content, the mark does not
    // match, and the edits are still to be merged.
    return annotata && file && *annotata == ImprontaContenuto(*file);
}

bool ScriviTestoUnito(int slot, std::string_view destinazione, Destinazione modo)
{
    const std::string& percorso = testi.Slot(slot).nomeFile;
    auto file = ApriFileDos(percorso, OpenMode::Read);
    if (!file)
        return false;
    Unione unione(slot, std::move(*file));
    if (destinazione == percorso && !unione.Necessaria())
        return true;

    const bool accodato = modo == Destinazione::Accoda;
    const bool proprio = destinazione == percorso;
    auto nuovo = platform::Replacement::Begin(destinazione);
    // The order matters: the old content comes first when appending, the mark is made from the
    // finished output, and the commit is last. A failure at an earlier step leaves the destination
    // as it was.
    if (!nuovo || (accodato && !CopiaContenuto(destinazione, nuovo->Contents())) ||
        !unione.Scrivi(nuovo->Contents()) || (proprio && !AnnunciaUnione(slot, nuovo->Contents())) ||
        !nuovo->Commit())
        return false;
    if (proprio) {
        unione.AllineaIndice();
        AvvisaAltreCopie(slot);
    }
    return true;
}

} // namespace zelto::mussardi
