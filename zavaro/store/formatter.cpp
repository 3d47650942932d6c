/*
 * Rewrites a paragraph in one pass from left to right, then hands the result to DisponiRighe to be
 * laid out in lines. Svolgi picks a step by the character it stands on, and the step returns the
 * offset to go on from. A line end that may vanish is not written at once: it leaves a blank or a
 * break in sospeso_, which a later step writes, replaces or drops. testoVisto_ and aCapoDiFila_
 * tell a line end after text from an empty line.
 */
#include "zavaro/store/formatter.h"

#include "lib/text/rewriting.h"
#include "lib/text/strings.h"

#include <algorithm>

namespace zelto::zavaro {
namespace {

using namespace opzioneFormato;

constexpr auto nessuno = std::string_view::npos;

bool FineRiga(char carattere)
{
    return carattere == '\r' || carattere == '\n';
}

bool Punteggiatura(char carattere)
{
    return carattere == ',' || carattere == '.' || carattere == ':' || carattere == ';' || carattere == '?' ||
           carattere == '!';
}

bool RigheDaUnire(const Formato& formato)
{
    // With secondoLarghezza the width decides how unisciRighe reads: when set, it joins lines at a
    // width of 65 and keeps them at 0; when not set, it keeps them at 65 and joins them at 0.
    if (formato.Con(secondoLarghezza))
        return formato.Con(unisciRighe) == (formato.larghezza > 0);
    return formato.Con(unisciRighe) && !formato.Con(mantieniRighe);
}

// Its steps take the offset to work at, and give the offset that they got to.
class Riordino {
public:
    Riordino(std::string_view testo, const Formato& formato, std::span<int> posizioni)
        : testo_(testo), formato_(formato), uscita_(posizioni)
    {
    }

    std::string Svolgi()
    {
        uscita_.Copia(0, testo_.substr(0, formato_.daPosto));
        for (std::size_t i = formato_.daPosto; i < testo_.size();) {
            const char carattere = testo_[i];
            if (FineRiga(carattere))
                i = ACapo(i);
            else if (carattere == ' ' || (carattere == '\f' && formato_.Con(togliSaltiPagina)))
                i = Spazio(i);
            else if (formato_.comandiPunto && carattere == '.' && (i == 0 || testo_[i - 1] == '\n'))
                i = ComandoPunto(i);
            else
                i = Punteggiatura(carattere) ? Segno(i) : Parola(i);
        }
        // What is still in sospeso_ is dropped: with lines joined, a paragraph that ends in one
        // line end comes out without it.
        return uscita_.Concludi();
    }

private:
    // What the last line end has left to be written before the next character.
    enum class Sospeso { Niente, Spazio, ACapo };

    bool AInizioRiga() const { return uscita_.Testo().empty() || uscita_.Testo().ends_with('\n'); }
    // CR LF is one line end, and so is a CR or an LF alone.
    std::size_t DopoACapo(std::size_t i) const { return i + (testo_.substr(i).starts_with(aCapo) ? 2 : 1); }

    // Adds nothing at the start of a line or of the text, so it makes no empty line.
    void ChiudiRiga()
    {
        if (!AInizioRiga())
            uscita_.Aggiungi(aCapo);
        sospeso_ = Sospeso::Niente;
    }

    void ScriviSospeso()
    {
        if (sospeso_ == Sospeso::ACapo)
            ChiudiRiga();
        else if (sospeso_ == Sospeso::Spazio &&
                 !(formato_.Con(riduciSpazi) && uscita_.Testo().ends_with(' ')))
            uscita_.Aggiungi(" ");
        sospeso_ = Sospeso::Niente;
    }

    void TogliSpaziScritti()
    {
        while (uscita_.TogliSpazioFinale()) {
        }
    }

    std::size_t Spazio(std::size_t i)
    {
        // The pending blank or break comes first, because the test below must see the line that
        // this blank falls in.
        ScriviSospeso();
        const bool superfluo = AInizioRiga() ? formato_.Con(togliSpaziIniziali) || testo_[i] == '\f'
                                             : formato_.Con(riduciSpazi) && uscita_.Testo().ends_with(' ');
        if (!superfluo)
            uscita_.Scrivi(i, ' ');
        return i + 1;
    }

    std::size_t ACapo(std::size_t i)
    {
        // True for the first line end after text, false for an empty line. With lines joined, one
        // line end between two words gives a blank; two keep the empty line, or give a single
        // break with togliRigheVuote, unSoloACapo or inScrittura.
        const bool dopoTesto = aCapoDiFila_++ == 0 && testoVisto_;
        if (!dopoTesto || formato_.Con(togliSpaziFinali))
            TogliSpaziScritti();

        if (dopoTesto && unisci_) {
            sospeso_ = Sospeso::Spazio;
        } else if (!dopoTesto && formato_.Con(togliRigheVuote)) {
            sospeso_ = Sospeso::ACapo;
        } else if (aCapoDiFila_ > 1 && formato_.Con(unSoloACapo)) {
            ChiudiRiga();
        } else {
            // The line end before this one may be pending as a blank; unless the line is closed
            // first, the empty line would shrink to a mere break.
            if (!dopoTesto && !formato_.inScrittura)
                ChiudiRiga();
            sospeso_ = Sospeso::Niente;
            uscita_.Scrivi(i, aCapo);
        }
        return DopoACapo(i);
    }

    std::size_t ComandoPunto(std::size_t i)
    {
        // A command is copied as it is, on a line of its own. At the end of the text the offset
        // returned lies one past it, which ends the loop in Svolgi.
        const std::size_t fine = std::min(testo_.find_first_of(aCapo, i), testo_.size());
        ChiudiRiga();
        uscita_.Copia(i, testo_.substr(i, fine - i));
        ChiudiRiga();
        testoVisto_ = false;
        aCapoDiFila_ = 0;
        return DopoACapo(fine);
    }

    void IniziaTesto()
    {
        ScriviSospeso();
        testoVisto_ = true;
        aCapoDiFila_ = 0;
    }

    std::size_t Segno(std::size_t i)
    {
        IniziaTesto();
        const char segno = testo_[i];
        const std::string_view scritto = uscita_.Testo();
        const std::size_t ultimo = scritto.find_last_not_of(' ');
        if (!formato_.Con(accostaSegni) || ultimo == nessuno || scritto[ultimo] == '\n') {
            // A full stop that was indented would turn into a command once its indent is gone, so
            // one blank goes before it.
            if (formato_.comandiPunto && segno == '.' && AInizioRiga())
                uscita_.Aggiungi(" ");
            uscita_.Scrivi(i, segno);
        } else if (scritto[ultimo] != segno || segno == '.' || segno == '!') {
            const bool staccato = scritto.ends_with(' ');
            TogliSpaziScritti();
            uscita_.Scrivi(i, segno);
            uscita_.AggiungiSpazi(staccato ? 1 : 0);
        }
        return i + 1;
    }

    std::size_t Parola(std::size_t i)
    {
        IniziaTesto();
        std::size_t fine = i + 1;
        while (fine < testo_.size() && !Bianco(testo_[fine]) && !Punteggiatura(testo_[fine]))
            ++fine;
        // With unisciParole, "exam-" at the end of a line and "ple" on the next give "example":
        // the hyphen is not copied, and jumping over the line end keeps ACapo from leaving a
        // blank.
        const std::size_t seguito = SeguitoDellaParola(fine);
        uscita_.Copia(i, testo_.substr(i, fine - i - (seguito == nessuno ? 0 : 1)));
        return seguito == nessuno ? fine : seguito;
    }

    // Where a word goes on in the next line, if what ends here is its first half and a hyphen.
    std::size_t SeguitoDellaParola(std::size_t fine) const
    {
        // The test of fine keeps the look two bytes back inside the text; a hyphen after a blank
        // is no half word.
        if (!formato_.Con(unisciParole) || fine < 2 || fine == testo_.size() || !FineRiga(testo_[fine]) ||
            !Contiene("-_=", testo_[fine - 1]) || Bianco(testo_[fine - 2]))
            return nessuno;
        const std::size_t seguito = testo_.find_first_not_of(' ', DopoACapo(fine));
        return seguito == nessuno || FineRiga(testo_[seguito]) ? nessuno : seguito;
    }

    std::string_view testo_;
    const Formato& formato_;
    Riscrittura uscita_;
    // Initialised from formato_, so it must be declared after it.
    bool unisci_ = RigheDaUnire(formato_);
    Sospeso sospeso_ = Sospeso::Niente;
    bool testoVisto_ = false;
    int aCapoDiFila_ = 0; // line ends since the last text
};

} // namespace

std::string RiordinaSpazi(std::string_view paragrafo, const Formato& formato, std::span<int> posizioni)
{
    return Riordino(paragrafo, formato, posizioni).Svolgi();
}

std::string Formatta(std::string_view paragrafo, const Formato& formato, std::span<int> posizioni)
{
    // RiordinaSpazi moves the positions first, and DisponiRighe goes on from the moved ones.
    std::string formattato = DisponiRighe(RiordinaSpazi(paragrafo, formato, posizioni), formato, posizioni);
    for (int riga = 0; formato.Con(aggiungiRigheVuote) && riga < formato.righeVuote; ++riga)
        formattato += aCapo;
    return formattato;
}

} // namespace zelto::zavaro
