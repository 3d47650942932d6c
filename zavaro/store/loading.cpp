/*
 * Locates paragraphs through fixed-size index records and turns their stored bytes into plain
 * text. Carica reads the record, fetches the bytes from the text's file or from the file of edits,
 * fills the position table and then decodes, with the table passed along to the decoder. The open
 * files in aperto and the list in testi are shared state, so a text must be open first. A
 * Scorrimento holds on to blocks between calls, while CaricaParagrafo starts afresh each time.
 */
#include "zavaro/store/loading.h"

#include "lib/files/blocks.h"
#include "lib/input/keyboard.h"
#include "lib/screen/messages.h"
#include "lib/speech/signals.h"
#include "lib/speech/speak.h"
#include "lib/text/wordstar.h"
#include "lib/text/work_files.h"
#include "zavaro/store/edit_options.h"
#include "zavaro/store/html_codec.h"
#include "zavaro/store/marks.h"
#include "zavaro/store/word_codec.h"

namespace zelto::zavaro {
namespace {

void AvvisoNonLetto()
{
    SegnaleErrore();
    FinestraParlata(
        "Attenziòne. Si è verificato un malfunzionamento.\r"
        "Si consiglia di: uscire, tornare al menù principale e ricaricare il testo, senza usare la "
        "ripresa.\rPremere un tasto per continuare."_it,
        Tono::Invariato, ModoFinestra::AttendeTasto);
}

void DecodificaHtml(Paragrafo& paragrafo, Caricamento modo)
{
    ParagrafoHtml html = LeggiHtml(paragrafo.testo, paragrafo.record.attributi, paragrafo.posizioni);
    paragrafo.testo = std::move(html.testo);
    paragrafo.collegamenti = std::move(html.collegamenti);
    // Set before the formatting below, which reads modoParagrafo for the alignment. Without an
    // alignment in the HTML, the one from the editing options stays.
    if (modo == Caricamento::Completo && html.allineamento != Allineamento::Nessuno)
        paragrafo.modoParagrafo = html.allineamento;

    if (testi.Corrente().larghezzaRiga > 0)
        FormattaParagrafo(paragrafo, opzioneFormato::completa);
    else if (!paragrafo.testo.empty())
        ChiudiParagrafo(paragrafo); // a block such as BR has no closing tag to end its line
}

} // namespace

bool ApriTestoCorrente()
{
    if (!LeggiTesti())
        return false;
    // The number comes from the list just read, so it is checked before ApriTesto uses it.
    if (testi.testoCorrente >= 1 && testi.testoCorrente <= testi.NumeroTesti() && ApriTesto())
        return true;
    MessaggioErrore("Attenziòne. Non è stato possìbile aprìre il testo."_it);
    return false;
}

Status ApriTestoModifiche()
{
    // Callers may ask before each use: once the file is open this does nothing, and after a
    // failure the next call tries again.
    if (aperto.canaleScrittura.file.IsOpen())
        return {};
    auto file = ApriFileDos(FileModifiche(), OpenMode::UpdateOrCreate);
    if (file)
        aperto.canaleScrittura.file = std::move(*file);
    return file.Error();
}

int CercaParagrafo(Chiave chiave, int valore)
{
    int primo = 1;
    // A damaged list may claim more paragraphs than any index holds.
    for (int ultimo = std::min(testi.Corrente().numeroParagrafi, paragrafiMassimi); primo < ultimo;) {
        // Rounded up, so that primo = mezzo always gains ground: between 3 and 4 the middle is 4,
        // where rounding down would give 3 again and never end. The search relies on totals that
        // do not fall from one record to the next; with no paragraphs it gives 1.
        const int mezzo = primo + (ultimo - primo + 1) / 2;
        if (LeggiParagrafo(mezzo).*chiave <= valore)
            primo = mezzo;
        else
            ultimo = mezzo - 1;
    }
    return primo;
}

int ParagrafoDi(int posizione)
{
    return CercaParagrafo(&RecordParagrafo::inizio, posizione);
}

std::optional<Paragrafo> CaricaParagrafo(int numero, Caricamento modo)
{
    // With no read-ahead and no blocks from earlier calls, this sees the index and the text as
    // they are now.
    return Scorrimento(0).Carica(numero, modo);
}

Scorrimento::Scorrimento() : Scorrimento(DimensioneBlocco(aperto.canaleTesto.Size())) {}

Result<std::string> Scorrimento::Leggi(const File& file, Blocco& blocco, int posizione, int quanti) const
{
    // Compares with the bytes left in the block: one that starts at 101 with 50 bytes has 10 left
    // from position 141, so a request for 12 reads anew.
    if (posizione < blocco.inizio || quanti > Lunghezza(blocco.byte) - (posizione - blocco.inizio)) {
        auto letti = file.Read(posizione - 1, std::max(quanti, anticipo_));
        // Reading ahead may fall short at the end of the file; only less than was asked for is a
        // failure, and then the old block stays. Positions count from 1, file offsets from 0.
        if (!letti || Lunghezza(*letti) < quanti)
            return DosError::ReadFault;
        blocco = {posizione, std::move(*letti)};
    }
    return blocco.byte.substr(posizione - blocco.inizio, quanti);
}

RecordParagrafo Scorrimento::Record(int numero)
{
    const auto byte =
        Leggi(aperto.canaleParagrafi, indice_, PostoDelParagrafo(numero), RecordParagrafo::dimensione);
    // A failed read looks like a record of zeros, which Byte then refuses.
    return byte ? RecordParagrafo::Decodifica(*byte) : RecordParagrafo();
}

Result<std::string> Scorrimento::Byte(int numero)
{
    const RecordParagrafo record = Record(numero);
    // The length is not taken from the record but from the next one's start: starts of 501 and 621
    // mean 120 bytes. The last paragraph therefore needs a record after it.
    const int seguente = Record(numero + 1).inizio;
    if (record.inizio < 1 || record.posizioneTesto < 1 || seguente < record.inizio)
        return DosError::ReadFault;
    // A paragraph without a modification length still lies in the text's own file.
    if (record.lunghezzaModifica == 0)
        return Leggi(aperto.canaleTesto, testo_, record.posizioneTesto, seguente - record.inizio);

    Scrittura& modifiche = aperto.canaleScrittura;
    // The file must be open before its size is asked. If it ends before the paragraph's position,
    // the block waiting in canaleScrittura is written out first.
    if (!ApriTestoModifiche() || (modifiche.file.Size() < record.posizioneTesto && !ScaricaBlocco(modifiche)))
        return DosError::ReadFault;
    Blocco spazio; // not kept: TESTZELT.TMP does change
    return Scorrimento(0).Leggi(modifiche.file, spazio, record.posizioneTesto, seguente - record.inizio);
}

std::optional<Paragrafo> Scorrimento::Carica(int numero, Caricamento modo)
{
    const TestoCaricato& testo = testi.Corrente();
    Paragrafo paragrafo{.numero = numero,
                        .record = Record(numero),
                        .tipo = testo.tipoTesto,
                        .modoParagrafo = ModoParagrafoAttuale()};
    // A number past the end is no failure: the caller gets an empty paragraph with the cursor at
    // its first place.
    if (numero > testo.numeroParagrafi) {
        paragrafo.posizioni[posto::cursore] = 1;
        return paragrafo;
    }

    auto byte = Byte(numero);
    if (byte)
        paragrafo.testo = std::move(*byte);
    // The table has to be filled before decoding, because marks and index entries count stored
    // bytes. If that fails, the whole load fails.
    if (!byte || (modo != Caricamento::SoloTesto && !AggiornaSegnalibri(paragrafo))) {
        AvvisoNonLetto();
        return std::nullopt;
    }
    if (modo != Caricamento::Grezzo)
        DecodificaParagrafo(paragrafo, modo);
    return paragrafo;
}

// Types not named here keep their bytes as they are. The mode matters to HTML only.
void DecodificaParagrafo(Paragrafo& paragrafo, Caricamento modo)
{
    std::string& testo = paragrafo.testo;
    if (ConComandiPunto(paragrafo.tipo))
        testo = DecodificaWordstar(testo, paragrafo.posizioni);
    else if (paragrafo.tipo == TipoTesto::Wordstar2000)
        testo = DecodificaWordstar2000(testo, paragrafo.posizioni);
    else if (TipoWord(paragrafo.tipo))
        testo = LeggiWord(testo, paragrafo.tipo, testi.Corrente().larghezzaRiga, paragrafo.posizioni);
    else if (paragrafo.tipo == TipoTesto::Html)
        DecodificaHtml(paragrafo, modo);
}

void DiciPercento(std::string_view lavoro, int parte, int totale)
{
    if (TastoDuranteLavoro())
        Messaggio(lavoro + ',' + Percentuale(parte, totale) + " per cento");
}

} // namespace zelto::zavaro
