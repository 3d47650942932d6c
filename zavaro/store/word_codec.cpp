/*
 * Turns stored Word and Write paragraphs into lines of plain text and back, one byte at a time.
 * Reading first decodes the bytes, dropping fields, and then optionally breaks long lines; writing
 * leaves out codes that would be misread and converts the rest for Windows types. Every pass
 * builds its output through a Riscrittura holding the caller's positions, so passes can be
 * chained.
 */
#include "zavaro/store/word_codec.h"

#include "lib/text/attributes.h"
#include "lib/text/layout.h"
#include "lib/text/rewriting.h"
#include "lib/text/windows_charset.h"
#include "lib/text/word.h"

#include <algorithm>

namespace zelto::zavaro {
namespace {

constexpr char fineTesto = 0x00;
constexpr char apreCampo = 0x13;
constexpr char chiudeCampo = 0x15;

// Word 6 ends its lines with one byte, and those of empty paragraphs come in a row.
bool FineRigaWord6(std::string_view resto)
{
    // A return followed by a line feed is not matched here, or that line would end twice.
    return resto.starts_with(fineCella) || (resto.starts_with('\r') && !resto.starts_with(aCapo));
}

std::string DecodificaByte(std::string_view paragrafo, TipoTesto tipo, std::span<int> posizioni)
{
    Riscrittura uscita(posizioni);
    for (std::size_t i = 0; i < paragrafo.size(); ++i) {
        const char byte = paragrafo[i];
        // A zero byte ends the text: it becomes a line end, and whatever follows is dropped.
        if (byte == fineTesto) {
            uscita.Scrivi(i, aCapo);
            break;
        }
        if (byte == apreCampo)
            i = std::min(paragrafo.find(chiudeCampo, i), paragrafo.size());
        else if (tipo == TipoTesto::WordDos)
            uscita.Scrivi(i, byte);
        else if (tipo == TipoTesto::WordWindows6 && FineRigaWord6(paragrafo.substr(i)))
            uscita.Scrivi(i, aCapo);
        else
            uscita.Scrivi(i, ConvertiCarattereAnsi(byte));
    }
    return uscita.Concludi();
}

bool ChiudeRiga(char carattere)
{
    return carattere == '\r' || carattere == '\n' || carattere == '\f';
}

// A line that reaches the width, and does not end there, is broken at its last blank.
std::string SpezzaRighe(std::string_view testo, int larghezza, std::span<int> posizioni)
{
    constexpr auto nessuno = std::string_view::npos;

    Riscrittura uscita(posizioni);
    std::size_t copiati = 0;
    std::size_t ultimoSpazio = nessuno;
    int colonne = 0;
    // The last character is never examined, because the test below looks one ahead; an empty text
    // skips the loop.
    for (std::size_t i = 0; i + 1 < testo.size(); ++i) {
        colonne += testo[i] == '\t' ? colonneTabulazione : Stampabile(testo[i]);
        if (testo[i] == ' ')
            ultimoSpazio = i;

        // With width 10, "alpha beta gamma" reaches 10 at the end of "beta" with a blank next, so
        // it breaks after "alpha". "beta gamma" also reaches 10, but a return follows and it stays
        // whole.
        const bool troppoLunga = colonne > larghezza || (colonne == larghezza && !ChiudeRiga(testo[i + 1]));
        if (!ChiudeRiga(testo[i])) {
            // A word wider than the line has no blank to break at, so it runs on to the next blank
            // or line end.
            if (!troppoLunga || ultimoSpazio == nessuno)
                continue;
            uscita.Copia(copiati, testo.substr(copiati, ultimoSpazio - copiati));
            uscita.Scrivi(ultimoSpazio, aCapo);
            // Goes back to the blank, so that what was read after it is counted again for the new
            // line. Each break uses up a blank, so the loop always advances.
            i = ultimoSpazio;
            copiati = i + 1;
        }
        colonne = 0;
        ultimoSpazio = nessuno;
    }
    uscita.Copia(copiati, testo.substr(copiati));
    return uscita.Concludi();
}

} // namespace

std::string LeggiWord(std::string_view paragrafo, TipoTesto tipo, int larghezza, std::span<int> posizioni)
{
    std::string testo = DecodificaByte(paragrafo, tipo, posizioni);
    // The second pass starts from the positions that the first has already moved.
    return larghezza > 0 ? SpezzaRighe(testo, larghezza, posizioni) : testo;
}

std::string ScriviWord(std::string_view testo, TipoTesto tipo, std::span<int> posizioni)
{
    const bool windows = tipo != TipoTesto::WordDos;
    Riscrittura uscita(posizioni);
    for (std::size_t i = 0; i < testo.size(); ++i) {
        // Under Windows the bold code would come back as a note mark.
        const char carattere = testo[i];
        // Read back, these two would open a field or end the text.
        if (carattere != apreCampo && carattere != fineTesto &&
            !(windows && carattere == codiceTesto::grassetto))
            uscita.Scrivi(i, windows ? ByteWindows(carattere) : carattere);
    }
    return uscita.Concludi();
}

char ByteWindows(char carattere)
{
    constexpr std::string_view senzaPosto = "ƒı─═‗│║"_it;
    constexpr std::string_view sostituti = "\x83i\x96==||";
    constexpr int metaAlta = 0x80;
    constexpr char32_t ultimoLatino = 0xFF; // up to here, Windows-1252 is Unicode

    if (Codice(carattere) >= ' ' && Codice(carattere) < metaAlta)
        return carattere;
    // A character that comes back unchanged has no counterpart in that table, unless it is a
    // blank, and goes on to the next attempts.
    if (const char noto = ConvertiDosAnsi({&carattere, 1}).front(); noto != carattere || Bianco(carattere))
        return noto;
    if (const char32_t unicode = platform::upperHalf[Codice(carattere) - metaAlta]; unicode <= ultimoLatino)
        return static_cast<char>(unicode);
    // The two strings pair up by index, so they must keep the same length and order: the third, ─,
    // becomes 96h.
    return Contiene(senzaPosto, carattere) ? sostituti[senzaPosto.find(carattere)] : '+';
}

std::string DaCaratteriWindows(std::string_view testo, std::span<int> posizioni)
{
    // These win over the Windows meaning of the same byte: 82h stays é and is not read as a low
    // quotation mark.
    constexpr std::string_view giaGiusti = "␂éàèìòùáíóú"_it;

    Riscrittura uscita(posizioni);
    for (std::size_t i = 0; i < testo.size(); ++i)
        uscita.Scrivi(i,
                      Contiene(giaGiusti, testo[i]) ? testo.substr(i, 1) : ConvertiCarattereAnsi(testo[i]));
    return uscita.Concludi();
}

} // namespace zelto::zavaro
