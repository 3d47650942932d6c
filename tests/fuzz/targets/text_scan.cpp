// The indexer's scan of each type: what it finds does not depend on where the blocks of the file end.
#include "lib/text/strings.h"
#include "mussardi/index/plain_scan.h"
#include "tests/fuzz/texts.h"

namespace zelto::fuzz {
namespace {

using namespace mussardi;

std::unique_ptr<Scansione> NewScan(TipoTesto type, int width)
{
    const std::string abbreviations = Adatta("dott", 18) + aCapo + Adatta("sig", 18) + aCapo;
    if (type == TipoTesto::Ascii)
        return std::make_unique<ScansioneAscii>(1, 0, abbreviations);
    if (type == TipoTesto::Html)
        return ScansioneHtml(1, width, abbreviations);
    // This relies on the order of TipoTesto: once Ascii and Html are dealt with, what comes before
    // WordDos is scanned as WordStar and the rest as Word.
    return type < TipoTesto::WordDos ? ScansioneWordstar(type, 1) : ScansioneWord(type, 1, width);
}

Raccolto Scan(TipoTesto type, int width, std::string_view text, int blockSize)
{
    const auto scan = NewScan(type, width);
    // For types other than HTML the first paragraph must be opened by hand before any block is
    // examined.
    if (type != TipoTesto::Html)
        scan->ApriParagrafo();
    // Blocks go in with their position counted from 1: seven bytes in blocks of three start at 1,
    // 4 and 7, and substr shortens the last. With an empty text the loop isn't entered, so a block
    // size of 0 can't make it endless.
    for (int done = 0; done < Lunghezza(text) && !scan->Finita(); done += blockSize)
        scan->Esamina(text.substr(done, blockSize), done + 1);
    const Totali totals = scan->Concludi(Lunghezza(text) + 1);
    Raccolto found = scan->Raccogli();
    // The index has one record more than there are paragraphs, so a scan that counts two must
    // leave three.
    Require(Lunghezza(found.record) == (totals.paragrafi + 1) * RecordParagrafo::dimensione);
    return found;
}

void Attempt(Input input)
{
    const TipoTesto type = input.Choice(TipoTesto::Ascii, TipoTesto::Html);
    const int blockSize = input.Number(1, 256);
    const int chosenWidth = input.Number(0, 255);
    // A drawn 0 stands for a text whose lines are never wrapped by width.
    const int width = chosenWidth == 0 ? maiACapo : chosenWidth;
    const std::string text = input.Rest();

    const Raccolto whole = Scan(type, width, text, Lunghezza(text));
    const Raccolto inBlocks = Scan(type, width, text, blockSize);
    Require(inBlocks.record == whole.record && inBlocks.ancore == whole.ancore);

    // Starting from 1 makes the first record subject to the same comparison as the others.
    RecordParagrafo last{.inizio = 1};
    for (std::string_view rest = whole.record; !rest.empty();
         rest.remove_prefix(RecordParagrafo::dimensione)) {
        const RecordParagrafo record = RecordParagrafo::Decodifica(rest);
        // The closing record may lie one past the last byte, hence the + 1.
        Require(record.inizio >= last.inizio && record.inizio <= Lunghezza(text) + 1);
        Require(record.riga >= last.riga && record.pagina >= last.pagina);
        last = record;
    }
}

Seeds Examples()
{
    Seeds seeds;
    for (const auto& [type, text] : SampleTexts())
        seeds.push_back(Seed({static_cast<int>(type) - static_cast<int>(TipoTesto::Ascii), 2, 20}, {text}));
    return seeds;
}

const Target target(Attempt, Examples);

} // namespace
} // namespace zelto::fuzz
