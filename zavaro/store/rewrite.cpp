/*
 * Replaces the text in three stages: checks and backups, a complete new copy built in temporary
 * files, then a commit that copies it over the old one. The class streams untouched paragraphs
 * straight from the old text and takes the edited ones through Deposita, sending both through one
 * pending block while it collects the index records in memory. Preparation and commit can be
 * called apart or together, and the temporary files are all that links them on disk. The global
 * list of texts is changed along the way, so the combined call keeps a copy of it to put back.
 */
#include "zavaro/store/rewrite.h"

#include "lib/files/file_helpers.h"
#include "lib/files/file_messages.h"
#include "lib/frame/folders.h"
#include "lib/screen/messages.h"
#include "lib/text/html.h"
#include "lib/text/work_files.h"
#include "zavaro/store/html_codec.h"

namespace zelto::zavaro {
namespace {

std::string FileNuoviParagrafi()
{
    return FileTemporaneo("PARAG.TMP");
}

std::string FileNuoveVoci()
{
    return FileTemporaneo("INDICE.TMP");
}

bool TestoModificabile()
{
    // Runs ahead of the backups, so a protected or empty text leaves none behind.
    const TestoCaricato& testo = testi.Corrente();
    if (AttributiFile(testo.nomeFile).readOnly)
        MessaggioErrore(MotivoFileProtetto(testo.nomeFile));
    else if (testo.numeroParagrafi == 0)
        MessaggioErrore("Attenziòne. Il testo è vuòto."_it);
    else
        return true;
    return false;
}

// A backup that exists is older, and stays.
bool FaiCopieDiSicurezza(TipoTesto nuovoTipo)
{
    const int slot = testi.testoCorrente;
    const TestoCaricato& testo = testi.Corrente();
    if (!platform::Find(FileCopiaTesto(slot))) {
        // The saved type goes with the backup, so one left from before is dropped when a new
        // backup is made.
        CancellaTipoPrecedente(slot);
        if (!CopiaDati(testo.nomeFile, FileCopiaTesto(slot)))
            return false;
    }
    if (testo.statoIndiceVoci != StatoIndiceVoci::Nessuno && FileNonVuoto(testo.fileIndice) &&
        !platform::Find(FileCopiaIndice(slot)) && !CopiaDati(testo.fileIndice, FileCopiaIndice(slot)))
        return false;
    return nuovoTipo == testo.tipoTesto || Riuscito(SalvaTipoPrecedente(slot, testo.tipoTesto));
}

// What stands before the first paragraph.
Result<std::string> Testata(const Lavoro& lavoro)
{
    if (lavoro.tipo == TipoTesto::Html && lavoro.primo == 1)
        return std::string(IntestazioneHtml());
    // The old header has no meaning in another type, so a conversion starts with nothing, or with
    // the HTML heading above.
    if (lavoro.tipo != testi.Corrente().tipoTesto)
        return std::string();
    // Positions count from 1: a first paragraph at 129 means 128 header bytes, and one at 1, or at
    // 0, means none.
    return CaricaBloccoFile(aperto.canaleTesto, 1, std::max(LeggiParagrafo(1).inizio, 1) - 1);
}

class NuovoTesto final : public Stesura {
public:
    [[nodiscard]] bool Scrivi(const Lavoro& lavoro)
    {
        // Each step needs the one before it, and the first failure skips the rest.
        return Inizia(lavoro.primo) && Riuscito(Apri(lavoro)) && Svolgi(lavoro) && Riuscito(Chiudi(lavoro));
    }

private:
    Status Apri(const Lavoro& lavoro)
    {
        auto file = ApriFileDos(FileAusilio(), OpenMode::Create);
        const auto testata = file ? Testata(lavoro) : file.Error();
        if (!testata)
            return testata.Error();
        uscita_ = {.file = std::move(*file), .blocco = *testata};
        // The first new paragraph follows the header at once: 128 bytes of header put it at 129.
        if (lavoro.primo == 1)
            nuovo_.inizio = Lunghezza(*testata) + 1;
        // These paragraphs lie before the first edit, so their records get an empty shift. With
        // primo at 1 the range is empty and nothing is copied.
        return Ricopia(1, lavoro.primo - 1, {});
    }

    bool Deposita(const Paragrafo& paragrafo, RecordParagrafo& record) override
    {
        record = record.NelFile();
        return Riuscito(Accoda(uscita_, paragrafo.testo));
    }

    Status Chiudi(const Lavoro& lavoro)
    {
        Termina();
        // Still the old count, since the list is updated only at the end; it bounds the reading of
        // the old paragraphs.
        const int quanti = testi.Corrente().numeroParagrafi;
        Status esito = Ricopia(prossimo_, quanti, ScartoFinale());
        // The index has one record beyond the last paragraph, and it must move by the same final
        // shift as the tail of the text.
        records_ += ScartoFinale().Applica(LeggiParagrafo(quanti + 1)).NelFile().Codifica();
        if (lavoro.tipo == TipoTesto::Html)
            uscita_.blocco += chiusuraHtml;

        // Accoda leaves a remainder in memory, so without this the end of the text would be lost.
        if (esito)
            esito = ScaricaBlocco(uscita_);
        if (esito)
            esito = platform::ReplaceFile(FileNuoviParagrafi(), records_);
        // Without entries no file of them may be left, since the commit takes whatever it finds.
        if (const std::vector<VoceIndice> voci = NuoveVoci(); esito)
            esito = voci.empty() ? CancellaSeEsiste(FileNuoveVoci())
                                 : platform::ReplaceFile(FileNuoveVoci(), CodificaVoci(voci));
        // Last, so that the list never describes files that were not all written.
        if (esito)
            AggiornaLista();
        return esito;
    }

    // Paragraph by paragraph, since some may lie among the edits.
    Status Ricopia(int primo, int ultimo, const Scarto& scarto)
    {
        for (int numero = primo; numero <= ultimo; ++numero) {
            const RecordParagrafo record = lettura_.Record(numero);
            const auto byte = lettura_.Byte(numero);
            if (const Status copiato = byte ? Accoda(uscita_, *byte) : byte.Error(); !copiato)
                return copiato;
            records_ += scarto.Applica(record).NelFile().Codifica();
        }
        return {};
    }

    Scrittura uscita_;
};

// The text is already the new one, so nothing here undoes the commit.
void RegistraIndici(TestoCaricato& testo)
{
    const int slot = testi.testoCorrente;
    // Above zero even for the shortest text.
    testo.modifichePendenti = testo.numeroParagrafi + 1;
    // A failed copy of the paragraph index does not fail the commit; it only sets the line count
    // to 0.
    if (CopiaFile(FileNuoviParagrafi(), FileParagrafi(slot)) != EsitoFile::Fatto)
        testo.numeroRighe = 0;

    if (!FileNonVuoto(FileNuoveVoci()))
        return;
    // Both copies are tried. The private one decides the state when it succeeds, the one beside
    // the text only when the private one fails, and with neither the state stays as it was.
    const bool accanto = !testo.fileIndice.empty() && CopiaDati(FileNuoveVoci(), testo.fileIndice);
    if (CopiaDati(FileNuoveVoci(), FileIndicePrivato(slot)))
        testo.statoIndiceVoci = StatoIndiceVoci::InLavorazione;
    else if (accanto)
        testo.statoIndiceVoci = StatoIndiceVoci::Presente;
}

} // namespace

Status Accoda(Scrittura& scrittura, std::string_view byte)
{
    scrittura.blocco += byte;
    // Measured after adding, so a block may exceed the limit by the last piece, which is never
    // split.
    const int pendenti = Lunghezza(scrittura.blocco);
    return pendenti > DimensioneBlocco(pendenti) ? ScaricaBlocco(scrittura) : Status();
}

bool ScriviIndiceTesto(const Lavoro& lavoro)
{
    // The commit takes an existing PARAG.TMP as proof of a finished rewrite, so one left from an
    // earlier run must go first.
    CancellaRiscrittura();
    if (TestoModificabile() && FaiCopieDiSicurezza(lavoro.tipo) && NuovoTesto().Scrivi(lavoro))
        return true;
    CancellaRiscrittura();
    return false;
}

bool RegistraTesto()
{
    ChiudiTesto();
    TestoCaricato& testo = testi.Corrente();
    // The copy over the text comes last, after every check that can still refuse.
    const bool registrato = Riuscito(platform::Find(FileNuoviParagrafi()).Error()) && TestoModificabile() &&
                            CopiaDati(FileAusilio(), testo.nomeFile);
    if (registrato)
        RegistraIndici(testo);
    CancellaRiscrittura();
    // Reopened on success and failure alike, and the result tells only whether the commit was
    // made.
    Riuscito(ApriTesto());
    return registrato;
}

bool RiscriviTesto(const Lavoro& lavoro)
{
    // Both the writing and the commit change the list, so the whole of it is kept.
    const StatoTesti prima = testi;
    if (ScriviIndiceTesto(lavoro) && RegistraTesto())
        return true;
    testi = prima;
    return false;
}

void CancellaRiscrittura()
{
    // One that is left is written anew, or refused, by the next rewrite before its commit.
    for (const std::string& nome : {FileAusilio(), FileNuoviParagrafi(), FileNuoveVoci()})
        std::ignore = platform::DeleteFile(nome);
}

} // namespace zelto::zavaro
