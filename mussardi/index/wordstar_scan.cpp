// The scans of WordStar, where a hard return ends a paragraph, and of WordStar 2000, where every line is one.

#include "mussardi/index/scan.h"

#include <utility>

namespace zelto::mussardi {
namespace {

// A hard return only marks the paragraph as ended; the next one opens at the start of the first
// line that shows text, so empty lines move its record forward. Dot commands are gathered apart,
// for the margins that they set.
class Wordstar : public ScansioneARighe {
public:
    Wordstar(int inizio, bool conTestata) : ScansioneARighe(inizio, 0), conTestata_(conTestata) {}

    void Esamina(std::string_view blocco, int posizione) override
    {
        for (const char carattere : blocco) {
            // Bytes between two of these marks are skipped but still advance the position, and an
            // end mark among them does not end the text.
            if (carattere == trattoNascosto) {
                nascosto_ = !nascosto_;
            } else if (!nascosto_) {
                if (carattere == fineWordstar)
                    return TerminaIn(posizione);
                EsaminaCarattere(carattere, posizione);
            }
            if (testoVisto_ && fineInSospeso_) {
                ApriParagrafo();
                testoVisto_ = fineInSospeso_ = false;
            }
            ++posizione;
        }
    }

private:
    static constexpr char trattoNascosto = 0x1D;
    static constexpr char fuga = 0x1B; // the next byte keeps its high bit
    static constexpr int bitAlto = 0x80;
    static constexpr char ritornoMorbido = '\x8D';
    static constexpr char aCapoMorbido = '\x8A';
    static constexpr int lunghezzaMassimaComando = 32;

    int ChiudiConti() override
    {
        if (conTestata_)
            return record_.riga;
        // Both margins are columns of the line: 10 and 70 give 61. Without a usable pair the
        // longest line measured stays. Concludi reads the width only after this call.
        if (margineSinistro_ < margineDestro_)
            larghezza_ = margineDestro_ - margineSinistro_ + 1;
        return RigheScritte(ultimo_);
    }

    void EsaminaCarattere(char carattere, int posizione)
    {
        ultimo_ = carattere;
        // The exchange also clears the flag, so an escape covers one byte only.
        const bool letterale = std::exchange(dopoFuga_, false);
        if (carattere == '\n' || (carattere == aCapoMorbido && !letterale)) {
            NuovaRiga(posizione + 1);
        } else if (carattere == '.' && colonna_ == 0) {
            // The dot itself is neither stored nor counted. The command's first letter does count
            // as text, so a command after a hard return opens the paragraph that follows it.
            rigaDiComando_ = true;
        } else if (carattere == '\r') {
            if (!rigaDiComando_) {
                fineInSospeso_ = true;
                // The text seen so far belongs to the paragraph that ends here. Left set, it would
                // make Esamina open a record at once, at the start of this same line.
                testoVisto_ = false;
            }
        } else if (letterale || Codice(carattere) <= bitAlto) {
            // 0x80 itself stays as it is, since without its high bit it would be a NUL. Above it
            // the bit is taken off: 0xE1 is read as 0x61, "a".
            EsaminaTesto(carattere, posizione);
        } else if (carattere != ritornoMorbido) {
            EsaminaTesto(static_cast<char>(Codice(carattere) - bitAlto), posizione);
        }
    }

    void EsaminaTesto(char carattere, int posizione)
    {
        attributi_ = AttributiZavaro(attributi_, carattere);
        if (carattere == segnoDiParagrafo || !Bianco(carattere)) {
            // Blanks never get here, so ".lm 10" is stored as "LM10" and its number starts at the
            // third character.
            if (rigaDiComando_ && Lunghezza(comando_) < lunghezzaMassimaComando)
                comando_ += Maiuscola(carattere);
            ++colonna_;
            testoVisto_ = true;
        } else if (carattere == fuga) {
            dopoFuga_ = true;
        } else if (carattere == ' ') {
            ++colonna_;
        } else if (carattere == codiceTesto::nota) {
            testoVisto_ = true;
            ++note_;
        } else if (carattere == '\f') {
            // Raised before NuovaRiga, which copies the page into the record of the new line. That
            // line starts at the form feed itself.
            ++pagina_;
            if (colonna_ != 0)
                NuovaRiga(posizione);
        }
    }

    void NuovaRiga(int posizione)
    {
        // A command is read only once its line is complete, and is left out of the measured width.
        // The last margins set are the ones that count.
        if (!rigaDiComando_)
            MisuraRiga(colonna_);
        else if (comando_.starts_with("LM"))
            margineSinistro_ = ValoreNumerico(comando_.substr(2));
        else if (comando_.starts_with("RM"))
            margineDestro_ = ValoreNumerico(comando_.substr(2));
        rigaDiComando_ = false;
        comando_.clear();
        IniziaRiga(posizione);
    }

    bool conTestata_; // WordStar 6, which keeps its margins elsewhere
    std::string comando_;
    int margineSinistro_ = 0;
    int margineDestro_ = 0;
    char ultimo_ = 0;
    bool nascosto_ = false;
    bool dopoFuga_ = false;
    bool rigaDiComando_ = false;
};

// Only an LF opens a record. Codes stand between two delimiters and take no columns.
class Wordstar2000 : public Scansione {
public:
    explicit Wordstar2000(int inizio) : Scansione(inizio, 0) {}

    void Esamina(std::string_view blocco, int posizione) override
    {
        for (const char carattere : blocco) {
            ++posizione;
            if (carattere == '\n') {
                MisuraRiga(colonna_);
                VaiACapo();
                record_.inizio = posizione;
                ApriParagrafo();
            } else if (carattere == delimitatore) {
                // A delimiter closes the sequence whether or not its code has been read.
                sequenza_ = sequenza_ == Sequenza::Fuori ? Sequenza::Aperta : Sequenza::Fuori;
            } else if (sequenza_ == Sequenza::Fuori) {
                ++colonna_;
            } else if (std::exchange(sequenza_, Sequenza::Letta) == Sequenza::Aperta) {
                EseguiCodice(carattere);
            }
        }
    }

private:
    enum class Sequenza { Fuori, Aperta, Letta };

    static constexpr char delimitatore = 0x7F;
    static constexpr char aCapoMorbido = 0x03;
    static constexpr char saltoPagina = 'H';

    void EseguiCodice(char codice)
    {
        if (codice == aCapoMorbido) {
            MisuraRiga(colonna_ - 1);
            // Counts a line but leaves the record alone, so the paragraph goes on.
            VaiACapo();
        } else if (codice == saltoPagina) {
            // The current line's record is already written, so the new page shows from the next
            // one.
            ++record_.pagina;
        }
    }

    Sequenza sequenza_ = Sequenza::Fuori;
};

} // namespace

std::unique_ptr<Scansione> ScansioneWordstar(TipoTesto tipo, int inizio)
{
    if (tipo == TipoTesto::Wordstar2000)
        return std::make_unique<Wordstar2000>(inizio);
    return std::make_unique<Wordstar>(inizio, tipo == TipoTesto::Wordstar6);
}

} // namespace zelto::mussardi
