/*
 * Splits plain text into sentences, byte by byte. Every byte but LF goes to the letter, sign or
 * control routine; between them these note whether a closing mark stands and keep the last word,
 * and NuovaRiga then decides whether the line ended a sentence. The record opens only at the first
 * text after that, so blank lines stay with the sentence before them. All of this state lives in
 * members, so a word or a CR LF may be split between two blocks.
 */
#include "mussardi/index/plain_scan.h"

#include "lib/text/strings.h"

namespace zelto::mussardi {
namespace {

constexpr char fineFrase = '\xFF'; // takes no room on the line

} // namespace

ScansioneAscii::ScansioneAscii(int inizio, int larghezza, std::string abbreviazioni)
    : ScansioneARighe(inizio, larghezza), abbreviazioni_(std::move(abbreviazioni))
{
}

void ScansioneAscii::Esamina(std::string_view blocco, int posizione)
{
    for (const char carattere : blocco) {
        if (carattere == '\n') {
            NuovaRiga(posizione + 1);
        } else {
            // CR and form feed start the new line only at the next byte, so CR LF makes one line,
            // not two.
            if (aCapoInSospeso_)
                NuovaRiga(posizione);
            EsaminaCarattere(carattere);
        }
        if (fineInSospeso_ && testoVisto_) {
            ApriParagrafo();
            DimenticaFrase();
        }
        precedente_ = carattere;
        ++posizione;
    }
}

void ScansioneAscii::DimenticaFrase()
{
    fineInSospeso_ = false;
    terminatoreVisto_ = false;
}

inline void ScansioneAscii::EsaminaCarattere(char carattere)
{
    if (Codice(carattere) < ' ') {
        EsaminaControllo(carattere);
        return;
    }

    if (carattere != fineFrase)
        ++colonna_;
    // A space after a closing mark keeps the word's length, so that "ecc. " with a trailing blank
    // is still tested as an abbreviation when the line ends.
    if (LetteraAscii(carattere))
        EsaminaLettera(carattere);
    else if (carattere != ' ')
        EsaminaSegno(carattere);
    else if (!terminatoreVisto_)
        lunghezzaParola_ = 0;
}

inline void ScansioneAscii::EsaminaLettera(char lettera)
{
    if (terminatoreVisto_) {
        // A word glued to a full stop keeps it, and so counts as an abbreviation: "a.C."
        terminatoreVisto_ = false;
        parola_.front() = '.';
        lunghezzaParola_ = precedente_ == '.' ? 1 : 0;
    }
    testoVisto_ = true;
    if (lunghezzaParola_ < lunghezzaAbbreviazione)
        parola_[lunghezzaParola_] = lettera;
    // Counts on past the letters that are stored, so that ParolaAbbreviata refuses a long word
    // instead of matching its beginning.
    ++lunghezzaParola_;
}

void ScansioneAscii::EsaminaSegno(char segno)
{
    switch (segno) {
    case '.':
    case '!':
    case '?':
    case fineFrase:
        terminatoreVisto_ = true;
        break;
    case '-':
        // A dash that is the first text of its line starts a record even in mid-sentence; a later
        // one does not.
        fineInSospeso_ = fineInSospeso_ || !testoVisto_;
        break;
    case '"':
    case '\'':
    case '>':
    case '`':
    case "»"_car:
        break;
    default:
        terminatoreVisto_ = false;
        attributi_ = AttributiZavaro(attributi_, segno);
    }
    testoVisto_ = true;
    // Only a single full stop keeps the word. After "!" or "..." its length is 0, and no
    // abbreviation can hold the sentence open.
    if (segno != '.' || precedente_ == '.')
        lunghezzaParola_ = 0;
}

void ScansioneAscii::EsaminaControllo(char carattere)
{
    switch (carattere) {
    case '\f':
        ++pagina_;
        [[fallthrough]];
    case '\r':
        aCapoInSospeso_ = true;
        break;
    case codiceTesto::nota:
        testoVisto_ = true;
        ++note_;
        break;
    case segnoDiParagrafo:
        ++colonna_;
        break;
    default:
        attributi_ = AttributiZavaro(attributi_, carattere);
    }
}

void ScansioneAscii::NuovaRiga(int posizione)
{
    MisuraRiga(colonna_);
    IniziaRiga(posizione);
    // Must come before the word's length is reset. On a blank line that length is 0, so a closing
    // mark from an earlier line still stands.
    terminatoreVisto_ = terminatoreVisto_ && !ParolaAbbreviata();
    fineInSospeso_ = terminatoreVisto_;
    lunghezzaParola_ = 0;
    aCapoInSospeso_ = false;
}

bool ScansioneAscii::ParolaAbbreviata() const
{
    if (lunghezzaParola_ == 0 || lunghezzaParola_ > lunghezzaAbbreviazione)
        return false;
    const std::string_view parola(parola_.data(), lunghezzaParola_);
    return parola.starts_with('.') ||
           CercaAbbreviazione(Adatta(Minuscole(parola), lunghezzaAbbreviazione), abbreviazioni_);
}

} // namespace zelto::mussardi
