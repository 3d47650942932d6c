// The current loaded text, open together with its paragraph index TEMP\PARAG<slot>.TMP.
#pragma once

#include "lib/frame/chain.h"
#include "lib/libasm/disk.h"
#include "lib/text/attributes.h"
#include "lib/text/loaded_texts.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace zelto {

// One more record than there are paragraphs: the last one marks the end of the text.
struct RecordParagrafo {
    static constexpr int dimensione = 20;

    int inizio = 0; // in the text as it now stands
    int riga = 0;
    int pagina = 0;
    int contaNote = 0;
    Attributi attributi = 0;
    int posizioneTesto = 0;    // where its bytes are: in the text's file, or in TESTZELT.TMP when edited
    int lunghezzaModifica = 0; // the room that it has in TESTZELT.TMP; 0 when it is not edited

    // The same, once the paragraph lies at its own place in the text's file.
    RecordParagrafo NelFile() const;

    // Pages and notes saturate at 16 bits.
    std::string Codifica() const;
    static RecordParagrafo Decodifica(std::string_view byte);

    bool operator==(const RecordParagrafo&) const = default;
};

// The most paragraphs that an index can hold, with its end record, in a file under 2 GiB.
inline constexpr int paragrafiMassimi = std::numeric_limits<int>::max() / RecordParagrafo::dimensione - 1;

// Where a paragraph's record lies in the index, counted from 1. A number taken from a damaged list may lie
// beyond any file, where the record is read as missing.
constexpr int PostoDelParagrafo(int numero)
{
    const std::int64_t posto = (std::int64_t{numero} - 1) * RecordParagrafo::dimensione + 1;
    return static_cast<int>(
        std::clamp<std::int64_t>(posto, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Gathers small writes into blocks at the end of a file.
struct Scrittura {
    File file;
    std::string blocco;
};

struct TestoAperto {
    File canaleTesto; // for reading only, if the file is read-only
    File canaleParagrafi;
    Scrittura canaleScrittura;
    int paragrafoCorrente = 0;
    int ultimoParagrafo = 0;
};

inline TestoAperto aperto;

std::string FileParagrafi(int slot);

// Closes what was open. A text that is missing is created empty.
Status ApriTesto();
void ChiudiTesto();

// All zeros beyond the index.
RecordParagrafo LeggiParagrafo(int numero);

// Whether the current text's reading position lies past its last byte.
bool LetturaFinita();

Status ScriviRecordParagrafo(File& indice, int numero, const RecordParagrafo& record);

// Writes the one record of an empty text.
Status AzzeraParagrafo(File& indice, TipoTesto tipo);

inline constexpr int inCoda = -1;

// At a position counted from 1, or inCoda.
Status ScriviBlocco(File& file, int posizione, std::string_view byte);

// Writes the pending block, which is kept when that fails.
Status ScaricaBlocco(Scrittura& scrittura);

// A child run on the loaded texts, which takes back what the child changed in the list.
EsitoFiglio EseguiERicarica(std::string_view nome, int codice, std::string_view argomento = {});

} // namespace zelto
