// The formatter's second half: breaks long lines between words and places each line.
#include "lib/text/layout.h"
#include "lib/text/rewriting.h"
#include "lib/text/strings.h"
#include "zavaro/store/formatter.h"

#include <algorithm>

namespace zelto::zavaro {
namespace {

// One output line, up to the end of its last word.
struct Riga {
    // Offsets into testo_; fine is one past the last word. When both are equal the line holds no
    // word.
    std::size_t inizio = 0;
    std::size_t fine = 0;
    // Screen columns up to fine, with the margin already counted in, so it can be compared with
    // the line width directly.
    int colonne = 0;
    int intervalli = 0; // between its words
};

// Two scans take turns at adding a blank to the next gap: one from the line's end, then one from its start.
int SpaziInPiu(int intervallo, int intervalli, int mancanti)
{
    // The first scan gets the odd blank. With 3 gaps and 5 missing columns, the scan from the end
    // hands out 3 blanks (1, 1, 1) and the scan from the start 2 (1, 1, 0), so the gaps grow by 2,
    // 2 and 1. There must be at least one gap, as the count is a divisor.
    const auto passaggi = [&](int passi, int posto) {
        return passi / intervalli + (posto < passi % intervalli);
    };
    return passaggi((mancanti + 1) / 2, intervalli - 1 - intervallo) + passaggi(mancanti / 2, intervallo);
}

// Walks the text once, line by line, and carries one thing from each output line to the next:
// rientro_, the indent still to be applied. The text and the format are referred to, not held, so
// both must outlive the object.
class Disposizione {
public:
    Disposizione(std::string_view testo, const Formato& formato, std::span<int> posizioni)
        : testo_(testo), formato_(formato), uscita_(posizioni)
    {
        // Starting at offset 0 means starting with the first line, which PrimaRiga indents.
        // Starting further down means starting with a later line, which only Sporgente indents.
        if (formato.rientro == (formato.daPosto == 0 ? Rientro::PrimaRiga : Rientro::Sporgente))
            rientro_ = RientroValido();
    }

    std::string Svolgi()
    {
        // What lies before daPosto passes through unchanged, so that its positions stay as they
        // were.
        uscita_.Copia(0, testo_.substr(0, formato_.daPosto));
        for (std::size_t inizio = formato_.daPosto; inizio < testo_.size();) {
            const std::size_t fine = std::min(testo_.find('\r', inizio), testo_.size());
            // A dot command must stay whole on its line: it is neither broken nor aligned, and
            // leaves the indent for the text that follows.
            if (formato_.comandiPunto && testo_[inizio] == '.')
                Copia(inizio, fine);
            else
                Spezza(inizio, fine);
            // The last line gets a line end even if it had none, unless the text ends with a form
            // feed, which closes it already.
            if (fine < testo_.size() || !testo_.ends_with('\f'))
                uscita_.Scrivi(fine, aCapo);
            inizio = fine + aCapo.size();
        }
        return uscita_.Concludi();
    }

private:
    void Copia(std::size_t inizio, std::size_t fine)
    {
        uscita_.Copia(inizio, testo_.substr(inizio, fine - inizio));
    }

    // Right-aligned and centred lines get their place from the missing columns alone, so they take
    // no indent and lose their trailing blanks.
    bool DaSinistra() const
    {
        return formato_.allineamento != Allineamento::Destra && formato_.allineamento != Allineamento::Centro;
    }

    int RientroValido() const
    {
        // An indent as wide as the line would leave no room for words and is dropped: 60 columns
        // of indent in a width of 60 give 0. Width 0 means no limit.
        const bool senzaSpazio = formato_.larghezza > 0 && formato_.caratteriRientro >= formato_.larghezza;
        return senzaSpazio || !DaSinistra() ? 0 : std::max(formato_.caratteriRientro, 0);
    }

    // Whether no text follows on the next line, which makes this one the last of its paragraph.
    bool ChiudeIlParagrafo(std::size_t fine) const
    {
        const std::size_t seguente = fine + aCapo.size();
        return seguente >= testo_.size() || testo_[seguente] == '\r' ||
               (formato_.comandiPunto && testo_[seguente] == '.');
    }

    void Spezza(std::size_t inizio, std::size_t fine)
    {
        for (;;) {
            const std::size_t primoByte = inizio;
            // Tabs at the start of an indented line are replaced, each counting as one blank on
            // top of the indent: an indent of 5 and two tabs give a margin of 7.
            while (rientro_ > 0 && inizio < fine && testo_[inizio] == '\t')
                ++inizio;
            const int margine = rientro_ + static_cast<int>(inizio - primoByte);

            const Riga riga = Riempi(inizio, fine, margine);
            // The blanks at a break belong to neither line. Each round takes at least one word or
            // reaches the end, so the loop ends.
            inizio = std::min(testo_.find_first_not_of(' ', riga.fine), fine);
            const bool ultima = inizio == fine;
            const bool allargata = Colloca(riga, margine, ultima && ChiudeIlParagrafo(fine));
            if (ultima) {
                // Trailing blanks are kept only here, on a final line that was not widened; on a
                // widened one they would stick out past the right edge.
                if (!allargata && DaSinistra())
                    Copia(riga.fine, fine);
                return;
            }
            uscita_.Scrivi(riga.fine, aCapo);
        }
    }

    // As many words as fit, and at least one.
    Riga Riempi(std::size_t inizio, std::size_t fine, int margine) const
    {
        Riga riga{.inizio = inizio, .fine = inizio, .colonne = margine};
        for (std::size_t i = inizio; i < fine;) {
            int colonne = riga.colonne;
            for (; i < fine && testo_[i] == ' '; ++i)
                ++colonne;
            // Blanks with no word after them do not count towards the width.
            if (i == fine)
                break;

            // At the start of a line, such a word would turn the line into a command.
            const bool inseparabile = formato_.comandiPunto && testo_[i] == '.';
            for (; i < fine && testo_[i] != ' '; ++i)
                colonne = DopoCarattere(colonne, testo_[i]);

            const bool prima = riga.fine == inizio;
            // In a width of 10 and at one column a letter, "uno due tre" reaches columns 3, 7 and
            // 11: the third word is refused and the line keeps 7 columns and one gap. A first word
            // is taken however long it is.
            if (!prima && !inseparabile && formato_.larghezza > 0 && colonne > formato_.larghezza)
                break;
            riga = {.inizio = inizio, .fine = i, .colonne = colonne, .intervalli = riga.intervalli + !prima};
        }
        return riga;
    }

    // Whether the line was widened.
    bool Colloca(const Riga& riga, int margine, bool ultimaDelParagrafo)
    {
        const bool vuota = riga.fine == riga.inizio;
        // Sets the indent of the next line; the current one uses margine, which Spezza worked out
        // before. Under PrimaRiga an empty line does not use the indent up.
        if (formato_.rientro == Rientro::Sporgente)
            rientro_ = RientroValido();
        else if (!vuota)
            rientro_ = 0;
        if (vuota)
            return false;

        // A single word or an inseparable one may overrun the width, hence the floor of 0.
        const int mancanti = std::max(formato_.larghezza - riga.colonne, 0);
        if (DaSinistra())
            uscita_.AggiungiSpazi(margine);
        else
            uscita_.AggiungiSpazi(formato_.allineamento == Allineamento::Destra ? mancanti : mancanti / 2);

        // Without a gap there is nowhere to put blanks, and SpaziInPiu would divide by zero.
        const bool daAllargare = formato_.allineamento == Allineamento::Giustificato && !ultimaDelParagrafo &&
                                 riga.intervalli > 0 && mancanti > 0;
        if (daAllargare)
            Allarga(riga, mancanti);
        else
            Copia(riga.inizio, riga.fine);
        return daAllargare;
    }

    void Allarga(const Riga& riga, int mancanti)
    {
        std::size_t copiati = riga.inizio;
        for (int intervallo = 0; intervallo < riga.intervalli; ++intervallo) {
            // Skips the blanks still uncopied, then finds the end of the next word. The extra
            // blanks go right after that word, and the gap's own blanks follow with the next copy.
            const std::size_t fineParola = testo_.find(' ', testo_.find_first_not_of(' ', copiati));
            Copia(copiati, fineParola);
            uscita_.AggiungiSpazi(SpaziInPiu(intervallo, riga.intervalli, mancanti));
            copiati = fineParola;
        }
        Copia(copiati, riga.fine);
    }

    std::string_view testo_;
    const Formato& formato_;
    Riscrittura uscita_;
    int rientro_ = 0; // of the next line
};

} // namespace

std::string DisponiRighe(std::string_view paragrafo, const Formato& formato, std::span<int> posizioni)
{
    return Disposizione(paragrafo, formato, posizioni).Svolgi();
}

} // namespace zelto::zavaro
