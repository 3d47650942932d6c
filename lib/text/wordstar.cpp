/*
 * Turns WordStar paragraphs into plain text and helps with lengths and positions. The three
 * decoders walk the source once and pass a Riscrittura the bytes to keep, with their source
 * offsets, so that the caller's positions can follow. To skip a stretch they set the index on its
 * closing byte, and the loop's increment steps past it.
 */
#include "lib/text/wordstar.h"

#include "lib/text/rewriting.h"
#include "lib/text/strings.h"

#include <algorithm>

namespace zelto {
namespace {

constexpr char apreCarattere = 0x1B; // the next byte stands for itself
constexpr char chiudeCarattere = 0x1C;
constexpr char testoNascosto = 0x1D;
constexpr char trattinoMorbido = 0x1F;

constexpr char delimitatoreComando = 0x7F;
constexpr char comandoACapo = 0x03;
constexpr char comandoPagina = 0x48;

// The offset of the byte that closes what opens at i; the text's size when nothing does.
std::size_t Chiusura(std::string_view testo, std::size_t i, char chiude)
{
    // Searching from i + 1 lets the same byte open and close. With no closing byte the index
    // becomes the size, so the rest of the paragraph is dropped and the loop ends.
    return std::min(testo.find(chiude, i + 1), testo.size());
}

} // namespace

std::string DecodificaWordstar(std::string_view paragrafo, std::span<int> posizioni)
{
    Riscrittura uscita(posizioni);
    for (std::size_t i = 0; i < paragrafo.size(); ++i) {
        // Clears the high bit, so E1h is written as 61h, "a". Hidden text and the soft hyphen are
        // tested on the raw byte, the character brackets on the cleared one.
        const char semplice = static_cast<char>(paragrafo[i] & 0x7F);
        if (paragrafo[i] == testoNascosto)
            i = Chiusura(paragrafo, i, testoNascosto);
        else if (paragrafo[i] == trattinoMorbido)
            uscita.Scrivi(i, '-');
        else if (semplice == apreCarattere) {
            // The enclosed byte keeps its high bit. If the paragraph ends here, substr gives an
            // empty piece where indexing would read past the end.
            ++i;
            uscita.Scrivi(i, paragrafo.substr(i, 1));
        } else if (semplice != chiudeCarattere)
            uscita.Scrivi(i, semplice);
    }
    return uscita.Concludi();
}

std::string DecodificaWordstar2000(std::string_view paragrafo, std::span<int> posizioni)
{
    Riscrittura uscita(posizioni);
    for (std::size_t i = 0; i < paragrafo.size(); ++i) {
        if (paragrafo[i] == '\n') {
            uscita.Scrivi(i, aCapo);
        } else if (paragrafo[i] != delimitatoreComando) {
            uscita.Scrivi(i, paragrafo[i]);
        } else {
            // The first byte after the delimiter tells the command; whatever it is, everything up
            // to the closing delimiter is dropped.
            const std::string_view comando = paragrafo.substr(i + 1);
            if (comando.starts_with(comandoACapo)) {
                uscita.TogliSpazioFinale();
                uscita.Scrivi(i, aCapo);
            } else if (comando.starts_with(comandoPagina)) {
                uscita.Scrivi(i, '\f');
            }
            i = Chiusura(paragrafo, i, delimitatoreComando);
        }
    }
    return uscita.Concludi();
}

std::string TogliComandiPunto(std::string_view paragrafo, std::span<int> posizioni)
{
    Riscrittura uscita(posizioni);
    for (std::size_t i = 0; i < paragrafo.size(); ++i) {
        // Looks back in the source, not in the output, so dot lines in a row all go:
        // ".op\nab\n.pa" leaves "ab\n".
        if (paragrafo[i] == '.' && (i == 0 || paragrafo[i - 1] == '\n'))
            i = Chiusura(paragrafo, i, '\n');
        else
            uscita.Scrivi(i, paragrafo[i]);
    }
    return uscita.Concludi();
}

void SostituisciInTabella(std::span<const int> sorgente, int vecchia, int nuova, std::span<int> destinazione)
{
    // Matching on the source keeps successive replacements apart when the tables are separate:
    // with 5 and 9, changing 5 to 9 and then 9 to 12 gives 9 and 12.
    for (std::size_t i = 0; i < std::min(sorgente.size(), destinazione.size()); ++i) {
        if (sorgente[i] == vecchia)
            destinazione[i] = nuova;
    }
}

int ContaCaratteriAlti(std::string_view testo, int limite)
{
    const auto alto = [](char carattere) { return Codice(carattere) >= 0x80; };
    const std::string_view esaminati = Tratto(testo, 1, limite);
    const int alti = static_cast<int>(std::ranges::count_if(esaminati, alto));
    // For "a", E8h, "b", a limit of 3 gives 3 + 2 = 5; a limit of 2 ends on the high byte and
    // gives 4.
    return Lunghezza(testo) + 2 * alti - (!esaminati.empty() && alto(esaminati.back()));
}

} // namespace zelto
