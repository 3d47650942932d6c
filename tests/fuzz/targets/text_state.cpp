// The list of loaded texts, its bookmarks, an index and the editing options that do not fit the text.
#include "lib/files/lines.h"
#include "lib/frame/folders.h"
#include "lib/text/work_files.h"
#include "tests/fuzz/scratch.h"
#include "zavaro/jobs/format_zone.h"
#include "zavaro/store/edit_options.h"
#include "zavaro/store/index_entries.h"
#include "zavaro/store/loading.h"

namespace zelto::fuzz {
namespace {

using namespace zavaro;

const std::string textFile = "C:\\TESTI\\PROVA.TXT";
const std::string entriesFile = "C:\\TESTI\\PROVA.IND";
// 19 bytes: the first paragraph starts at 1, the second at 14, and 20 is one past the end. The
// records in Examples use these numbers.
constexpr std::string_view text = "Uno  due.\r\n\r\nTre.\r\n";

void Attempt(Input input)
{
    const Zona zone = input.Choice(Zona::Testo, Zona::DalCursore);
    test::Machine& machine = FreshMachine();
    // The parts are taken in the order of this list, and the seeds must keep to it; they give the
    // first five.
    for (const std::string& file : {FileListaTesti(), FileSegnali(), FileParagrafi(1),
                                    FileDati("EDITCNF.DAT"), entriesFile, FileModifiche()})
        machine.Write(file, input.Part());
    // The text is written after the drawn files and is the same for each input, so only the state
    // around it varies.
    machine.Write(textFile, text);
    if (!LeggiTesti() || testi.NumeroTesti() == 0)
        return;

    // The list may name any file, and the next try needs the machine whole.
    testi.testoCorrente = 1;
    // Only the two names are replaced. The counts, the type and the reading position stay as the
    // list gave them, and may contradict the text.
    testi.Corrente().nomeFile = textFile;
    testi.Corrente().fileIndice = entriesFile;
    Require(static_cast<bool>(ApriTesto()));
    LeggiEditCnf();
    CaricaParagrafo(ParagrafoDi(testi.Corrente().posizioneLettura));
    // The result is ignored because formatting may rightly refuse a state that doesn't fit the
    // text; here it has only to come to an end.
    std::ignore =
        FormattaZona(ZonaTesto(zone), opzioneFormato::completa | opzioneFormato::aggiungiRigheVuote);
}

Seeds Examples()
{
    // A state that agrees with the text: position 15 is the second letter of "Tre.", in the second
    // of its two paragraphs.
    ListaTesti list{.testoCorrente = 1};
    list.slot.push_back({.tipoTesto = TipoTesto::Ascii,
                         .posizioneLettura = 15,
                         .statoIndiceVoci = StatoIndiceVoci::Presente,
                         .larghezzaRiga = 20,
                         .numeroRighe = 3,
                         .numeroParagrafi = 2,
                         .numeroPagine = 1});
    std::string index;
    // Three records for two paragraphs: the last one marks the end.
    for (const int start : {1, 14, 20})
        index += RecordParagrafo{.inizio = start, .riga = 1, .pagina = 1, .posizioneTesto = start}.Codifica();

    Seeds seeds;
    // The seeds differ only in the zone.
    for (const int zone : {0, 2})
        seeds.push_back(Seed({zone}, {CodificaLista(list), " 3 1 16 1 \r\n 1 6 \r\nqui\r\n", index,
                                      "1\r\n1\r\n1\r\n1\r\n1\r\n0\r\n1\r\n2\r\n3\r\n1\r\n0\r\n",
                                      VoceIndice{15, 1, "voce"}.Codifica()}));
    return seeds;
}

const Target target(Attempt, Examples);

} // namespace
} // namespace zelto::fuzz
