// The scans of Word and Write. Their paragraphs hold no line ends, so lines are counted by wrapping, and the
// text is followed by a NUL and by tables that are not looked at.

#include "lib/text/word.h"
#include "mussardi/index/scan.h"

#include <algorithm>
#include <utility>

namespace zelto::mussardi {
namespace {

constexpr char saltoColonna = 0x0E;

class Word : public Scansione {
public:
    Word(int inizio, int larghezza) : Scansione(inizio, larghezza) {}

protected:
    void Conta(char carattere)
    {
        if (carattere == fineCella) {
            VaiACapo();
        } else if (carattere == '\f') {
            ++record_.pagina;
            if (colonna_ != 0)
                VaiACapo();
        } else {
            Avanza(carattere == '\t' ? colonneTabulazione : 1);
        }
    }
};

// Word for DOS, Write and Word 2: a paragraph ends in CR LF, which also shows that a NUL was not the last.
class WordConACapo : public Word {
public:
    using Word::Word;

    void Esamina(std::string_view blocco, int posizione) override
    {
        for (const char carattere : blocco)
            EsaminaCarattere(carattere, posizione++);
    }

private:
    void EsaminaCarattere(char carattere, int posizione)
    {
        const bool dopoRitorno = std::exchange(dopoRitorno_, carattere == '\r');
        if (dopoRitorno && carattere == '\n') {
            VaiACapo();
            record_.inizio = posizione + 1;
            ApriParagrafo();
            fine_.reset();
        } else if (fine_ || carattere == '\r') {
            return;
        } else if (carattere == '\0') {
            fine_ = posizione;
            righeAllaFine_ = record_.riga;
        } else if (!dopoRitorno || carattere == fineCella) {
            Conta(carattere);
        }
    }

    int ChiudiConti() override { return fine_ ? righeAllaFine_ : record_.riga; }

    int righeAllaFine_ = 0;
    bool dopoRitorno_ = false;
};

// Word 6 and later: a paragraph ends in CR, and empty ones are left at the end of the one before.
class Word6 : public Word {
public:
    using Word::Word;

    void Esamina(std::string_view blocco, int posizione) override
    {
        for (const char carattere : blocco) {
            if (carattere == '\0')
                return ChiudiIn(posizione - 1);
            if (carattere == '\r')
                ChiudiParagrafo(posizione + 1);
            else
                Conta(carattere == saltoColonna ? '\f' : carattere);
            precedente_ = carattere;
            ++posizione;
        }
    }

private:
    void ChiudiParagrafo(int prossimo)
    {
        if (colonna_ != 0 || paragrafi_ == 1)
            ++paragrafi_;
        VaiACapo();
        record_.inizio = prossimo;
        ScriviRecord(paragrafi_);
    }

    void ChiudiIn(int fine)
    {
        if (precedente_ == '\f') {
            --fine;
            --record_.pagina;
        }
        if (fine <= record_.inizio) {
            --paragrafi_;
            --record_.riga;
        }
        TerminaIn(std::max(fine, record_.inizio));
    }

    char precedente_ = 0;
};

} // namespace

std::unique_ptr<Scansione> ScansioneWord(TipoTesto tipo, int inizio, int larghezza)
{
    // Without a header it is the bare text of a conversion, whose lines end in CR LF.
    if (tipo == TipoTesto::WordWindows6 && inizio > 1)
        return std::make_unique<Word6>(inizio, larghezza);
    return std::make_unique<WordConACapo>(inizio, larghezza);
}

} // namespace zelto::mussardi
