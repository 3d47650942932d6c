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
    if (testi.testoCorrente >= 1 && testi.testoCorrente <= testi.NumeroTesti() && ApriTesto())
        return true;
    MessaggioErrore("Attenziòne. Non è stato possìbile aprìre il testo."_it);
    return false;
}

Status ApriTestoModifiche()
{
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
    for (int ultimo = testi.Corrente().numeroParagrafi; primo < ultimo;) {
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

Result<std::string> ByteDelParagrafo(const RecordParagrafo& record, const RecordParagrafo& seguente)
{
    if (record.inizio < 1 || record.posizioneTesto < 1 || seguente.inizio < record.inizio)
        return DosError::ReadFault;
    const int lunghezza = seguente.inizio - record.inizio;

    const bool modificato = record.lunghezzaModifica != 0;
    Scrittura& modifiche = aperto.canaleScrittura;
    if (modificato && !ApriTestoModifiche())
        return DosError::ReadFault;
    if (modificato && modifiche.file.Size() < record.posizioneTesto && !ScaricaBlocco(modifiche))
        return DosError::WriteFault;

    const File& file = modificato ? modifiche.file : aperto.canaleTesto;
    if (lunghezza > file.Size() - (record.posizioneTesto - 1))
        return DosError::ReadFault;
    return CaricaBloccoFile(file, record.posizioneTesto, lunghezza);
}

std::optional<Paragrafo> CaricaParagrafo(int numero, Caricamento modo)
{
    const TestoCaricato& testo = testi.Corrente();
    Paragrafo paragrafo{.numero = numero,
                        .record = LeggiParagrafo(numero),
                        .tipo = testo.tipoTesto,
                        .modoParagrafo = ModoParagrafoAttuale()};
    if (numero > testo.numeroParagrafi) {
        paragrafo.posizioni[posto::cursore] = 1;
        return paragrafo;
    }

    auto byte = ByteDelParagrafo(paragrafo.record, LeggiParagrafo(numero + 1));
    if (byte)
        paragrafo.testo = std::move(*byte);
    if (!byte || (modo != Caricamento::SoloTesto && !AggiornaSegnalibri(paragrafo))) {
        AvvisoNonLetto();
        return std::nullopt;
    }
    if (modo != Caricamento::Grezzo)
        DecodificaParagrafo(paragrafo, modo);
    return paragrafo;
}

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
