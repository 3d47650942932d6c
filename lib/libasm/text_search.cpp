/*
 * Searches a text for a pattern, finds the bounds of a sentence and rewrites letters for a change
 * of case or of dots. CercaNelBuffer chooses the starting places and their order, and a Confronto
 * tries the pattern at each one. The rewriting goes through the text once, looking at each
 * character together with the one after it, and builds a new string that may be longer or shorter
 * than the text. Positions count from 1 and limits include both ends.
 */
#include "lib/libasm/text_search.h"

#include "lib/text/strings.h"

#include <algorithm>

namespace zelto {
namespace {

// Each list is paired by place with the one it is converted to, so the two must keep the same
// order and length.
constexpr std::string_view vocaliAccentate = "àáèéìíòóùú"_it;
constexpr std::string_view vocaliSemplici = "aaeeiioouu";
constexpr std::string_view minuscoleEstere = "äöüåñæç"_it;
constexpr std::string_view maiuscoleEstere = "ÄÖÜÅÑÆÇ"_it;
constexpr std::string_view segniDiPeriodo = ".!?";
constexpr std::string_view segniDiFrase = ".!?,;()";
constexpr std::string_view segniDiRiga = "\n\r\xFF";

// The character at the same place of the second list; one that is not in the first stays as it is.
char Converti(char carattere, std::string_view da, std::string_view in)
{
    const std::size_t posto = da.find(carattere);
    return posto == std::string_view::npos ? carattere : in[posto];
}

// Matches one pattern against a text that ends where a match must end.
class Confronto {
public:
    // Keeps a view of the text and a reference to the search, so both must outlive it.
    Confronto(std::string_view testo, const Ricerca& ricerca) : testo_(testo), ricerca_(ricerca) {}

    // The last position of the match that starts there.
    std::optional<int> FineDa(int inizio)
    {
        // With salti, "ab cd" splits into "ab" and "cd". In "ab xx cd" the first piece ends at 2,
        // the second is sought from 3 and found at 7, so the match ends at 8. A gap may also be
        // empty: "abcd" matches too.
        std::string_view resto = ricerca_.modello;
        std::optional<int> fine = FinePezzo(PrendiPezzo(resto), inizio);
        while (fine && !resto.empty()) {
            resto.remove_prefix(1);
            fine = FineDopoSalto(PrendiPezzo(resto), *fine + 1);
        }
        return fine;
    }

    // A gap has run to the end of the text in vain, so no later start can match.
    bool Esaurito() const { return esaurito_; }

private:
    bool Con(int opzione) const { return (ricerca_.opzioni & opzione) != 0; }
    // With spaziEsatti a blank is an ordinary character, which switches off the gaps as well.
    bool Elastico(char atteso) const { return Bianco(atteso) && !Con(opzioneRicerca::spaziEsatti); }

    bool Separatore(char carattere) const
    {
        return Con(opzioneRicerca::ogniSeparatore) ? !CarattereParola(carattere) : Bianco(carattere);
    }

    bool Corrisponde(char atteso, char trovato) const
    {
        if (atteso == trovato)
            return true;
        // Only the character found is simplified, never the pattern's: with neither option, É
        // becomes E and then e, so it matches an e in the pattern. É goes to a capital E so that
        // maiuscole can still tell it from e.
        if (!Con(opzioneRicerca::accenti))
            trovato = trovato == "É"_car ? 'E' : Converti(trovato, vocaliAccentate, vocaliSemplici);
        return atteso == (Con(opzioneRicerca::maiuscole) ? trovato : Minuscola(trovato));
    }

    // Takes off what stands before the next gap. The first character is never one.
    std::string_view PrendiPezzo(std::string_view& modello) const
    {
        std::size_t quanti = std::min<std::size_t>(1, modello.size());
        while (quanti < modello.size() && !(Con(opzioneRicerca::salti) && Elastico(modello[quanti])))
            ++quanti;
        const std::string_view pezzo = modello.substr(0, quanti);
        modello.remove_prefix(quanti);
        return pezzo;
    }

    // An elastic blank needs at least one separator and then takes the whole run: "a b" on "a   b"
    // ends at 5. A blank that opens the piece matches only a blank, one for one. An empty piece
    // never matches.
    std::optional<int> FinePezzo(std::string_view pezzo, int posizione) const
    {
        const int ultimo = Lunghezza(testo_);
        for (std::size_t i = 0; i < pezzo.size(); ++i) {
            if (posizione > ultimo)
                return std::nullopt;
            const bool elastico = i > 0 && Elastico(pezzo[i]);
            const char trovato = CarattereA(testo_, posizione++);
            if (!(elastico ? Separatore(trovato) : Corrisponde(pezzo[i], trovato)))
                return std::nullopt;
            while (elastico && posizione <= ultimo && Separatore(CarattereA(testo_, posizione)))
                ++posizione;
        }
        return pezzo.empty() ? std::nullopt : std::optional(posizione - 1);
    }

    // The earliest occurrence leaves the most room for the pieces after it, so no other need be tried.
    std::optional<int> FineDopoSalto(std::string_view pezzo, int posizione)
    {
        for (; posizione <= Lunghezza(testo_); ++posizione) {
            // Stopping at a line end does not set esaurito_, since a later start may still match
            // on another line.
            if (Con(opzioneRicerca::saltiNellaRiga) && Contiene(aCapo, CarattereA(testo_, posizione)))
                return std::nullopt;
            if (const auto fine = FinePezzo(pezzo, posizione))
                return fine;
        }
        esaurito_ = true;
        return std::nullopt;
    }

    std::string_view testo_;
    const Ricerca& ricerca_;
    bool esaurito_ = false;
};

// A final accent becomes an apostrophe, as in PERCHE'.
std::string InMaiuscolo(char carattere, char seguente)
{
    // The è of "caffè" gives E', but an accented vowel inside a word gives the bare capital.
    if (Contiene(vocaliAccentate, carattere)) {
        const char vocale = Maiuscola(Converti(carattere, vocaliAccentate, vocaliSemplici));
        return CarattereParola(seguente) ? std::string{vocale} : std::string{vocale, '\''};
    }
    // These vowels lose their mark and get no apostrophe, even at the end of a word.
    carattere = Converti(carattere, "âêëîïôûÿ"_it, "aeeiiouy");
    return {Maiuscola(Converti(carattere, minuscoleEstere, maiuscoleEstere))};
}

// The text before it decides the accent of an e: after "perch" it is é, after "caff" it is è. The
// other vowels have one form.
char VocaleFinale(char vocale, std::string_view prima)
{
    const bool dopoCh = Minuscole(Tratto(prima, Lunghezza(prima) - 1, Lunghezza(prima))) == "ch";
    return Converti(vocale, "aeiou", dopoCh ? "àéìòù"_it : "àèìòù"_it);
}

// In "po'" and "mo'" the apostrophe stands for a lost syllable, not for an accent.
bool Apocope(std::string_view testo, int vocale)
{
    const std::string parola = Minuscole(Tratto(testo, vocale - 1, vocale));
    // The character before the pair must not belong to a word: "un po'" keeps its apostrophe,
    // while "capo'" becomes "capò".
    return (parola == "po" || parola == "mo") && !CarattereParola(CarattereA(testo, vocale - 2));
}

// The flag passed in settles only the start of the text; after a full stop, ! or ? a capital
// follows in either case. "PERCHE' NO. SI" with the flag set gives "Perché no. Si".
std::string ComePeriodi(std::string_view testo, bool inizioPeriodo)
{
    std::string risultato;
    for (int posizione = 1; posizione <= Lunghezza(testo); ++posizione) {
        const char carattere = CarattereA(testo, posizione);
        const char seguente = CarattereA(testo, posizione + 1);
        const char minuscola = Minuscola(Converti(carattere, maiuscoleEstere, minuscoleEstere));

        if (inizioPeriodo) {
            risultato += InMaiuscolo(carattere, seguente);
            // Blanks, brackets and quotes leave the capital still to come for the first character
            // after them.
            inizioPeriodo = Bianco(carattere) || Contiene("(\"", carattere);
        } else if (Contiene(vocaliSemplici, minuscola) && seguente == '\'' &&
                   !CarattereParola(CarattereA(testo, posizione + 2)) && !Apocope(testo, posizione)) {
            risultato += VocaleFinale(minuscola, risultato);
            // The apostrophe has become the accent, so it is skipped.
            ++posizione;
        } else {
            risultato += minuscola;
        }
        inizioPeriodo = inizioPeriodo || Contiene(segniDiPeriodo, carattere);
    }
    return risultato;
}

// "USA" becomes "U.S.A.", and a dot already there is not doubled.
std::string ConPunto(char carattere, char seguente)
{
    return CarattereParola(carattere) && seguente != '.' ? std::string{carattere, '.'}
                                                         : std::string{carattere};
}

// The second parameter is there only to fit the signature that Riscrivi calls.
std::string SenzaPunto(char carattere, char /*seguente*/)
{
    return carattere == '.' ? std::string() : std::string{carattere};
}

std::string Riscrivi(std::string_view testo, std::string (*regola)(char carattere, char seguente))
{
    std::string risultato;
    for (int posizione = 1; posizione <= Lunghezza(testo); ++posizione)
        risultato += regola(CarattereA(testo, posizione), CarattereA(testo, posizione + 1));
    return risultato;
}

} // namespace

bool CarattereParola(char carattere)
{
    // A range of codes, so it takes in whatever the character set places between Ç and º.
    const bool accentata = Codice(carattere) >= Codice("Ç"_car) && Codice(carattere) <= Codice("º"_car);
    return Cifra(carattere) || LetteraAscii(carattere) || accentata || Contiene("½¼"_it, carattere);
}

std::optional<Limiti> CercaNelBuffer(std::string_view testo, const Ricerca& ricerca)
{
    const bool avanti = ricerca.direzione == Direzione::Avanti;
    const int primo = std::max(avanti ? ricerca.posizione + 1 : ricerca.limite, 1);
    const int ultimo = std::min(avanti ? ricerca.limite : ricerca.posizione - 1, Lunghezza(testo));

    // Cutting only the end keeps positions equal to those of the whole text. Backwards from 10,
    // starts run from 9 down and a match must also end by 9.
    Confronto confronto(Tratto(testo, 1, ultimo), ricerca);
    for (int inizio = avanti ? primo : ultimo; inizio >= primo && inizio <= ultimo;
         inizio += avanti ? 1 : -1) {
        if (const auto fine = confronto.FineDa(inizio))
            return Limiti{inizio, *fine};
        // Only forwards: an earlier start has more text before the end, and may still find the
        // missing piece.
        if (avanti && confronto.Esaurito())
            break;
    }
    return std::nullopt;
}

Limiti LimitiFrase(std::string_view testo, Unita unita, Limiti ambito, int posizione)
{
    ambito = {std::max(ambito.inizio, 1), std::min(ambito.fine, Lunghezza(testo))};
    if (ambito.fine < ambito.inizio)
        return ambito;

    const std::string_view segni = unita == Unita::Frase ? segniDiFrase : segniDiPeriodo;
    const auto chiude = [&](int dove) { return Contiene(segni, CarattereA(testo, dove)); };

    // The signs and line ends that close a sentence belong to it, not to the next.
    int dentro = std::clamp(posizione, ambito.inizio, ambito.fine);
    // From the dot of "Uno. Due." this steps back to the o, so the result is 1 to 4 and not the
    // next sentence.
    while (dentro > ambito.inizio && (chiude(dentro) || Contiene(segniDiRiga, CarattereA(testo, dentro))))
        --dentro;

    Limiti limiti{dentro, dentro};
    // Stops right after the previous sign, so the blank before "Due" belongs to its sentence, 5 to
    // 9.
    while (limiti.inizio > ambito.inizio && !chiude(limiti.inizio - 1))
        --limiti.inizio;
    // Runs on through a row of signs, so "..." or "?!" stays whole.
    while (limiti.fine < ambito.fine && (!chiude(limiti.fine) || chiude(limiti.fine + 1)))
        ++limiti.fine;
    return limiti;
}

std::string TrasformaTestoBuffer(std::string_view testo, Trasformazione modo)
{
    switch (modo) {
    case Trasformazione::Maiuscolo:
        return Riscrivi(testo, InMaiuscolo);
    case Trasformazione::InizialeMaiuscola:
    case Trasformazione::Minuscolo:
        return ComePeriodi(testo, modo == Trasformazione::InizialeMaiuscola);
    case Trasformazione::SiglaConPunti:
        return Riscrivi(testo, ConPunto);
    case Trasformazione::SenzaPunti:
        return Riscrivi(testo, SenzaPunto);
    }
    // Reached only by a value outside the enumeration, which leaves the text unchanged.
    return std::string(testo);
}

} // namespace zelto
