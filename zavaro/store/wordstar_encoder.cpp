/*
 * Converts plain lines to WordStar's conventions, where the high bit carries layout and real high
 * characters are wrapped in three bytes. The full encoding goes back to bytes already written,
 * since only what follows shows whether a letter ends a word or a return is soft.
 */
#include "zavaro/store/wordstar_encoder.h"

#include "lib/text/rewriting.h"
#include "lib/text/strings.h"

#include <optional>

namespace zelto::zavaro {
namespace {

// Marks the last letter of a word, and makes a blank or a return a soft one.
constexpr char bitAlto = '\x80';

bool Alto(char carattere)
{
    return (carattere & bitAlto) != 0;
}

std::string Avvolto(char carattere)
{
    return Alto(carattere) ? std::string{'\x9B', carattere, '\x1C'} : std::string{carattere};
}

} // namespace

std::string ScriviWordstar(std::string_view testo, std::span<int> posizioni)
{
    Riscrittura uscita(posizioni);
    // Leading blanks stay unmarked, and a text of blanks alone gives npos, so none is marked.
    const std::size_t primoNonSpazio = testo.find_first_not_of(' ');
    std::optional<std::size_t> ultimoRitorno;
    bool rigaPiena = false;
    for (std::size_t i = 0; i < testo.size(); ++i) {
        char carattere = testo[i];
        // An index into the output, which wrapping makes longer than the input.
        const std::size_t scritti = uscita.Testo().size();
        if (carattere == '\r') {
            // In "a", "b" on two lines, the return after "a" becomes 8Dh once "b" proves to be
            // followed by another; the last stays hard, as does one before an empty line.
            if (rigaPiena && ultimoRitorno)
                uscita[*ultimoRitorno] |= bitAlto;
            ultimoRitorno = scritti;
        } else if (carattere == ' ' && i > primoNonSpazio) {
            // "ab" and two blanks give 61h E2h 20h A0h.
            if (testo[i - 1] == ' ')
                carattere |= bitAlto;
            else if (!Bianco(uscita[scritti - 1]))
                uscita[scritti - 1] |= bitAlto;
        }
        rigaPiena = !Contiene(aCapo, carattere);
        // Tests the original character, so that a blank just made soft is not wrapped.
        uscita.Scrivi(i, Alto(testo[i]) ? Avvolto(carattere) : std::string{carattere});
    }
    return uscita.Concludi();
}

std::string AvvolgiByteAlti(std::string_view testo, std::span<int> posizioni)
{
    Riscrittura uscita(posizioni);
    for (std::size_t i = 0; i < testo.size(); ++i)
        uscita.Scrivi(i, Avvolto(testo[i]));
    return uscita.Concludi();
}

std::string ProteggiPuntiIniziali(std::string_view testo, std::span<int> posizioni)
{
    Riscrittura uscita(posizioni);
    for (std::size_t i = 0; i < testo.size(); ++i) {
        if (testo[i] == '.' && (i == 0 || testo[i - 1] == '\n'))
            uscita.Aggiungi(" ");
        uscita.Scrivi(i, testo[i]);
    }
    return uscita.Concludi();
}

} // namespace zelto::zavaro
