#include "lib/text/paragraphs.h"

#include "lib/files/blocks.h"
#include "lib/files/record.h"
#include "lib/screen/messages.h"
#include "lib/text/html.h"
#include "lib/text/uses.h"

#include <algorithm>
#include <limits>

namespace zelto {
namespace {

int Entro16Bit(int contatore)
{
    return std::min<int>(contatore, std::numeric_limits<std::int16_t>::max());
}

bool NumeroValido(int numero)
{
    return numero >= 1 && numero < std::numeric_limits<int>::max() / RecordParagrafo::dimensione;
}

} // namespace

RecordParagrafo RecordParagrafo::NelFile() const
{
    RecordParagrafo record = *this;
    record.posizioneTesto = inizio;
    record.lunghezzaModifica = 0;
    return record;
}

std::string RecordParagrafo::Codifica() const
{
    return ScrittoreRecord()
        .Intero<std::int32_t>(inizio)
        .Intero<std::int32_t>(riga)
        .Intero<std::int16_t>(Entro16Bit(pagina))
        .Intero<std::int16_t>(Entro16Bit(contaNote))
        .Intero<std::uint16_t>(attributi)
        .Intero<std::int32_t>(posizioneTesto)
        .Intero<std::uint16_t>(lunghezzaModifica)
        .Contenuto();
}

RecordParagrafo RecordParagrafo::Decodifica(std::string_view byte)
{
    LettoreRecord record(byte);
    return {
        .inizio = record.Intero<std::int32_t>(),
        .riga = record.Intero<std::int32_t>(),
        .pagina = record.Intero<std::int16_t>(),
        .contaNote = record.Intero<std::int16_t>(),
        .attributi = record.Intero<std::uint16_t>(),
        .posizioneTesto = record.Intero<std::int32_t>(),
        .lunghezzaModifica = record.Intero<std::uint16_t>(),
    };
}

std::string FileParagrafi(int slot)
{
    return CartellaTempBase() + "PARAG" + std::to_string(slot) + ".TMP";
}

Status ApriTesto()
{
    ChiudiTesto();
    const TestoCaricato& testo = testi.Corrente();
    // The reader chooses for itself the paragraphs to work on.
    if (!testo.ultimoImpiego.delLettore) {
        aperto.paragrafoCorrente = 1;
        aperto.ultimoParagrafo = testo.numeroParagrafi;
    }

    auto file = ApriComePossibile(testo.nomeFile);
    if (!file)
        return file.Error();
    auto indice = ApriFileDos(FileParagrafi(testi.testoCorrente), OpenMode::UpdateOrCreate);
    if (!indice)
        return indice.Error();
    aperto.canaleTesto = std::move(*file);
    aperto.canaleParagrafi = std::move(*indice);
    return {};
}

void ChiudiTesto()
{
    ChiudiHandle(aperto.canaleTesto);
    ChiudiHandle(aperto.canaleParagrafi);
    ChiudiHandle(aperto.canaleScrittura.file);
}

RecordParagrafo LeggiParagrafo(int numero)
{
    if (!NumeroValido(numero))
        return {};
    return RecordParagrafo::Decodifica(
        aperto.canaleParagrafi.Read(PostoDelParagrafo(numero) - 1, RecordParagrafo::dimensione).ValueOr({}));
}

bool LetturaFinita()
{
    const TestoCaricato& testo = testi.Corrente();
    return testo.posizioneLettura >= LeggiParagrafo(testo.numeroParagrafi + 1).inizio;
}

Status ScriviRecordParagrafo(File& indice, int numero, const RecordParagrafo& record)
{
    return NumeroValido(numero) ? indice.Write(PostoDelParagrafo(numero) - 1, record.Codifica())
                                : DosError::WriteFault;
}

Status AzzeraParagrafo(File& indice, TipoTesto tipo)
{
    const int inizio = tipo == TipoTesto::Html ? Lunghezza(IntestazioneHtml()) + 1 : 1;
    return ScriviRecordParagrafo(indice, 1,
                                 {.inizio = inizio, .riga = 1, .pagina = 1, .posizioneTesto = inizio});
}

Status ScriviBlocco(File& file, int posizione, std::string_view byte)
{
    if (byte.empty())
        return {};
    return posizione == inCoda ? file.Append(byte) : file.Write(posizione - 1, byte);
}

Status ScaricaBlocco(Scrittura& scrittura)
{
    const Status esito = ScriviBlocco(scrittura.file, inCoda, scrittura.blocco);
    if (esito)
        scrittura.blocco.clear();
    return esito;
}

EsitoFiglio EseguiERicarica(std::string_view nome, int codice, std::string_view argomento)
{
    // Kept apart from the list, which the child may change, and from the argument, which SalvaTesti does.
    const Richiesta richiesta{codice, std::string(argomento)};
    EsitoFiglio esito{.codiceRitorno = codice, .risultatoConsegna = richiesta.argomento};
    if (aperto.canaleScrittura.file.IsOpen() && !ScaricaBlocco(aperto.canaleScrittura)) {
        MessaggioErrore("Attenziòne. Non è stato possìbile scrìvere le modìfiche sul disco."_it);
        return esito;
    }

    ChiudiTesto();
    if (SalvaTesti())
        esito = EseguiProgramma(nome, richiesta.codice, richiesta.argomento);
    if (esito.codiceRitorno == codice::ritorno::testiCambiati)
        LeggiTesti();
    else if (esito.codiceRitorno == codice::ritorno::segnaliCambiati)
        LeggiSegnali();

    if (!ApriTesto())
        MessaggioErrore("Attenziòne. Non è stato possìbile riaprìre il testo."_it);
    return esito;
}

} // namespace zelto
