/*
 * Turns the fixed-width records of a list file into RecordLista values and back, and derives from
 * them the entries for the list of loaded texts. ApriLista reads a file whole and cuts it into
 * pieces for Decodifica; CodificaRecord writes the same fields in the same order, so the two must
 * change together. Paths are put in upper case when a new record or a group path is made, since
 * they are compared as text. LeggiRecordLista replaces a stored type that is not valid, or an
 * index extension that is blank, with one worked out from the file.
 */
#include "farmoldi/lists/record.h"

#include "farmoldi/names/nouns.h"
#include "farmoldi/names/paths.h"
#include "lib/files/file_messages.h"
#include "lib/files/record.h"
#include "lib/frame/folders.h"
#include "lib/libasm/disk.h"
#include "lib/screen/messages.h"

#include <algorithm>
#include <tuple>

namespace zelto::farmoldi {

namespace {

// Title 70, path 80, type 2, index extension 3, line width 2, last use 2, position 4 and scanner
// data 20 make 183. The older layout is 6 bytes shorter, and the loss falls on the scanner data,
// the last field.
constexpr std::size_t lunghezzaRecord = 183;
constexpr std::size_t lunghezzaVecchioRecord = 177;

RecordLista Decodifica(std::string_view byte)
{
    LettoreRecord campi(byte);
    // Braced initializers run in the order written, and the reader moves on with each call, so
    // this order is the layout of the file.
    RecordLista record = {
        .titolo = campi.Testo(lunghezzaTitolo),
        .percorso = campi.Testo(lunghezzaPercorso),
        .tipo = static_cast<TipoTesto>(campi.Intero<std::int16_t>()),
        .estensioneIndice = campi.Testo(larghezzaEstensione),
        .larghezzaRiga = campi.Intero<std::int16_t>(),
        .ultimoImpiego = ImpiegoDalNumero(campi.Intero<std::int16_t>()),
        .posizioneLettura = campi.Intero<std::int32_t>(),
        .datiScanner = std::string(campi.Byte(lunghezzaDatiScanner)),
    };
    // An older record has 14 scanner bytes left at this point; zeros fill them up to 20.
    record.datiScanner.resize(lunghezzaDatiScanner, '\0');
    return record;
}

} // namespace

bool RecordLista::Gruppo() const
{
    // Rebuilds the group path from the number between '~' and '.', then compares the whole.
    // DATI\~7.GRP comes back equal, while a short name such as LETTER~1.TXT gives the path of
    // group 1 and fails.
    return tipo == tipoGruppo && percorso == FileDiGruppo(ValoreNumerico(PrimaDi(Dopo(percorso, '~'), '.')));
}

std::string CodificaRecord(const RecordDiLista& record)
{
    ScrittoreRecord file;
    for (const RecordLista& voce : record) {
        file.Testo(voce.titolo, lunghezzaTitolo)
            .Testo(voce.percorso, lunghezzaPercorso)
            .Intero<std::int16_t>(static_cast<int>(voce.tipo))
            .Testo(voce.estensioneIndice, larghezzaEstensione)
            .Intero<std::int16_t>(voce.larghezzaRiga)
            .Intero<std::int16_t>(Numero(voce.ultimoImpiego))
            .Intero<std::int32_t>(voce.posizioneLettura)
            .Testo(voce.datiScanner, lunghezzaDatiScanner);
    }
    return file.Contenuto();
}

std::optional<RecordDiLista> ApriLista(std::string_view percorso)
{
    const auto letto = platform::ReadFile(percorso);
    if (!letto && letto.Error() != DosError::FileNotFound) {
        MessaggioErrore("Attenziòne. Non è stato possìbile lèggere il "_it + FileCitato(percorso) + '.');
        return std::nullopt;
    }

    const std::string contenuto = letto.ValueOr({});
    // The size alone decides: 354 bytes are two older records, since 354 % 183 is 171 and 354 %
    // 177 is 0. An empty file counts as the current layout, so it is not rewritten.
    const bool vecchio =
        contenuto.size() % lunghezzaRecord != 0 && contenuto.size() % lunghezzaVecchioRecord == 0;
    const std::size_t passo = vecchio ? lunghezzaVecchioRecord : lunghezzaRecord;
    RecordDiLista record;
    // Bytes at the end that do not fill a whole record are dropped.
    for (std::string_view resto = contenuto; resto.size() >= passo; resto.remove_prefix(passo))
        record.push_back(Decodifica(resto.substr(0, passo)));

    // One that cannot be rewritten is simply converted again the next time.
    if (vecchio)
        std::ignore = platform::ReplaceFile(percorso, CodificaRecord(record));
    return record;
}

std::string FileDiGruppo(int numero)
{
    return Maiuscole(FileDati('~' + std::to_string(numero) + ".GRP"));
}

bool PercorsoRegistrabile(std::string_view percorso)
{
    if (Lunghezza(percorso) <= lunghezzaPercorso)
        return true;
    MessaggioErrore("Il " + FileCitato(percorso) +
                    ", ha un percorso troppo lungo per essere inserito nella lista.");
    return false;
}

std::string NomeIndiceLibero(std::string_view percorso)
{
    constexpr int ultimoNumero = 999;
    std::string estensione = "IND";
    // Digits overwrite the end of the extension: IND, then IN1 to IN9, I10 to I99, and 100
    // onwards. The text's own extension is passed over, or the index path would be that of the
    // text itself.
    for (int numero = 1; numero <= ultimoNumero; ++numero) {
        if (estensione != Estensione(percorso) && !FileNonVuoto(CambiaEstensione(percorso, estensione)))
            break;
        const std::string cifre = std::to_string(numero);
        estensione.replace(estensione.size() - cifre.size(), cifre.size(), cifre);
    }
    return estensione;
}

RecordLista NuovoRecord(std::string_view titolo, std::string_view percorso)
{
    return {.titolo = std::string(titolo),
            .percorso = Maiuscole(percorso),
            .tipo = RiconosciTipoFile(percorso),
            .estensioneIndice = NomeIndiceLibero(percorso)};
}

TestoCaricato LeggiRecordLista(const RecordLista& record, int numero)
{
    TestoCaricato testo = {.nomeFile = record.percorso,
                           .titoloTesto = Rifila(record.titolo),
                           .tipoTesto = record.tipo,
                           .recordLista = numero,
                           .ultimoImpiego = record.ultimoImpiego,
                           .posizioneLettura = record.posizioneLettura,
                           .larghezzaRiga = record.larghezzaRiga};
    // A kind that is no type, as a damaged list may hold, would make the list of loaded texts look damaged.
    if ((record.tipo == tipoGruppo && !record.Gruppo()) || !TipoDelNumero(static_cast<int>(record.tipo)))
        testo.tipoTesto = RiconosciTipoFile(record.percorso);
    // A database leaves here without an index path.
    if (testo.tipoTesto == TipoTesto::Database)
        return testo;

    // With no extension, the index would be a file that is none of ours, or the text itself.
    const bool senzaEstensione = record.estensioneIndice.empty() || record.estensioneIndice.front() == '\0';
    testo.fileIndice = CambiaEstensione(record.percorso, senzaEstensione ? NomeIndiceLibero(record.percorso)
                                                                         : record.estensioneIndice);
    if (FileNonVuoto(testo.fileIndice))
        testo.statoIndiceVoci = StatoIndiceVoci::Presente;
    return testo;
}

} // namespace zelto::farmoldi
