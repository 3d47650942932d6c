/*
 * Builds the disk state of a machine that has one text loaded, and reads back what a job made of
 * it. The constructor writes the text, its paragraph index and the list of texts; the readers
 * decode the same files again, so they see only what has been saved. A test either runs the
 * program on that disk or opens the text in its own process. The rest supplies a long Italian text
 * and splits texts into words.
 */
#include "tests/zavaro/loaded_text.h"

#include "lib/files/lines.h"
#include "lib/frame/start_up.h"
#include "lib/text/layout.h"
#include "tests/support/hand_over.h"
#include "zavaro/store/html_codec.h"
#include "zavaro/store/loading.h"

#include <stdexcept>

namespace zelto::test {

std::string Text::Bytes() const
{
    std::string bytes = head;
    for (const std::string& paragraph : paragraphs)
        bytes += paragraph;
    return bytes;
}

LoadedText::LoadedText(const Text& text)
{
    // Positions count from 1, and the first paragraph starts after the head, which belongs to no
    // paragraph.
    RecordParagrafo record{.inizio = Lunghezza(text.head) + 1, .riga = 1, .pagina = 1};
    record.posizioneTesto = record.inizio;
    std::string index = record.Codifica();
    // Each pass appends the start of the following paragraph, so the index has one record more
    // than there are paragraphs. The letter of the job tests gives 1, 28, 46 and 57; the last one
    // marks the end and gives the final paragraph its length.
    for (const std::string& paragraph : text.paragraphs) {
        record.posizioneTesto = record.inizio += Lunghezza(paragraph);
        record.riga += ContaCarattere('\n', paragraph);
        index += record.Codifica();
    }

    ListaTesti list{.testoCorrente = 1};
    list.slot.push_back({.nomeFile = textPath,
                         .titoloTesto = "Prova",
                         .tipoTesto = text.type,
                         .posizioneLettura = text.position,
                         .larghezzaRiga = text.width,
                         .numeroRighe = record.riga - 1,
                         .numeroParagrafi = static_cast<int>(text.paragraphs.size()),
                         .numeroPagine = 1});
    Write(textPath, text.Bytes());
    Write(indexPath, index);
    Write(listPath, CodificaLista(list));
    if (text.blockStart > 0)
        Write("C:\\ZELTO\\TEMP\\SEGNALI.TMP",
              ScrittoreRighe().Numeri({text.blockStart, 1, text.blockEnd, 1}).Contenuto());
}

Transcript LoadedText::Zavaro(int code, std::string_view script, std::string_view faults)
{
    // The paper goes to a host file in a folder of this object's own, so two machines in one test
    // do not mix their output.
    return Run({.program = "ZAVARO",
                .code = code,
                .script = std::string(script),
                .faults = std::string(faults),
                .options = {"--lpt", "1=" + (printer_.Path() / "paper").string()}});
}

void LoadedText::Open(std::string_view faults)
{
    // The faults are set before the program starts, so they can already strike while the text is
    // opened.
    Attach({.faults = std::string(faults)});
    AvviaProgramma(programma::zavaro);
    if (!zavaro::ApriTestoCorrente())
        throw std::runtime_error("the text does not open");
}

TestoCaricato LoadedText::Listed() const
{
    // Decodes the file afresh on each call: what a test changes in memory shows here only after
    // the list was saved.
    return DecodificaLista(Read(listPath)).value().Corrente();
}

int LoadedText::ReturnedCode() const
{
    return ReadHandOver(*this).code;
}

std::string LoadedText::Printed() const
{
    return ReadHostFile(printer_.Path() / "paper");
}

std::string LoadedText::Indexed() const
{
    const std::string index = Read(indexPath);
    const std::string file = Read(textPath);
    const std::string edits = Exists("C:\\TMP\\TESTZELT.TMP") ? Read("C:\\TMP\\TESTZELT.TMP") : "";
    // Decodes from the record's first byte to the end of the index; the records have a fixed size,
    // so the place alone gives the offset.
    const auto record = [&](int place) {
        return RecordParagrafo::Decodifica(
            std::string_view(index).substr(place * RecordParagrafo::dimensione));
    };

    std::string bytes;
    // The position says where the bytes are stored, in the edits or in the text. The length comes
    // from the starts of two neighbouring records, so the last paragraph needs the closing record.
    for (int place = 0, count = Listed().numeroParagrafi; place < count; ++place) {
        bytes +=
            (record(place).lunghezzaModifica != 0 ? edits : file)
                .substr(record(place).posizioneTesto - 1, record(place + 1).inizio - record(place).inizio);
    }
    return bytes;
}

Text ItalianPage()
{
    const std::string utf8 = ReadHostFile("/usr/share/debian-reference/ch01.it.html");
    if (utf8.empty())
        throw std::runtime_error("the package debian-reference-it is not installed");

    Text page{.type = TipoTesto::Html, .width = 70};
    // Points at the head until the first paragraph tag, then at the newest paragraph. It is set
    // again after every growth of the vector, which may move the earlier strings.
    std::string* part = &page.head;
    for (std::string_view rest = utf8; !rest.empty();) {
        if (rest.starts_with("<p>"))
            part = &page.paragraphs.emplace_back();
        // A code point up to FF becomes the byte of the same value. Anything above it, and the
        // no-break space, turns into a plain blank.
        const char32_t character = platform::TakeCharacter(rest);
        *part += character > 0xFF || character == U'\u00A0' ? ' ' : static_cast<char>(character);
    }
    return page;
}

Text ItalianProse()
{
    using namespace zavaro::opzioneFormato;

    Text prose{.width = 70};
    for (const std::string& html : ItalianPage().paragraphs) {
        std::string plain = zavaro::LeggiHtml(html).testo;
        // Dropping the marks and hyphens here means "e-mail" is "email" in both the text and its
        // word list, so no line can break inside it.
        std::erase_if(plain, [](char byte) { return Contiene("␂␃␓␙-_="_it, byte); });
        prose.paragraphs.push_back(zavaro::Formatta(plain, {.opzioni = completa, .larghezza = prose.width}) +
                                   aCapo);
    }
    return prose;
}

std::vector<std::string> Words(std::string_view text)
{
    std::string plain(text);
    // Accented letters count as separators too: "perché" gives "perch", whatever its encoding.
    std::ranges::replace_if(
        plain, [](char byte) { return !LetteraAscii(byte) && !Cifra(byte); }, ' ');
    return Dividi(RiduciSpazi(plain), ' ');
}

} // namespace zelto::test
