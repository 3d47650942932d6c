/*
 * Scans a text from a 1-based position and gathers characters until one of them ends the word.
 * ProssimaParola drives Esamina, which passes apostrophes and separators to its helpers, and all
 * share parola_ and the joining flags. The gathered text is not cleared between calls: after
 * UnisciSeguente or Prolunga, ProssimaParola extends the same word, and a separate word needs a
 * new object.
 */
#include "corvant/spelling/tokenizer.h"

#include "corvant/lexicon/lookup.h"
#include "corvant/spelling/words.h"
#include "lib/text/strings.h"

namespace zelto::corvant {

std::optional<Parola> RaccoltaParola::ProssimaParola()
{
    parola_.conPunto = parola_.fineFrase = false;
    while (posizione_ <= Lunghezza(testo_) && !Esamina(CarattereA(testo_, posizione_)))
        ++posizione_;
    if (parola_.testo.empty())
        return std::nullopt;
    // The scan may have run on past a hyphen that joined nothing, so it returns to just behind the
    // last character taken.
    posizione_ = parola_.dopo;
    return parola_;
}

void RaccoltaParola::UnisciSeguente()
{
    parola_.testo += ' ';
    modoUnione_ = aCapo_ = unioneRichiesta_ = true;
}

void RaccoltaParola::Prolunga()
{
    modoUnione_ = aCapo_ = unioneRichiesta_ = false;
    for (const char carattere : Tratto(testo_, posizione_, posizione_ + 1)) {
        Aggiungi(carattere);
        ++posizione_;
    }
}

bool RaccoltaParola::Esamina(char carattere)
{
    if (modoUnione_ && carattere != ' ') {
        aCapo_ = aCapo_ || Contiene(aCapo, carattere);
        modoUnione_ = false;
        // Within a line a hyphen stands between two words.
        if (!aCapo_ && !parola_.testo.empty())
            return true;
    }

    if ((carattere == '\'' || carattere == '`') && !traApici_)
        return EsaminaApostrofo();
    if (SeparatoreParola(carattere) || carattere == '`')
        return EsaminaSeparatore(carattere);

    if (carattere == '-') {
        // The hyphen is held back: "ca-" with "sa" on the next line gives "casa", while "ca-sa"
        // stops at the s and gives "ca".
        modoUnione_ = true;
        aCapo_ = unioneRichiesta_;
    } else {
        Aggiungi(carattere);
        aCapo_ = unioneRichiesta_ = false;
    }
    return false;
}

bool RaccoltaParola::EsaminaApostrofo()
{
    if (parola_.testo.empty()) {
        traApici_ = true;
        return false;
    }
    // The apostrophe is not added to the text, but dopo still moves past it, so the word's stretch
    // includes it.
    if (AccentaFinale(parola_.testo)) {
        parola_.dopo = posizione_ + 1;
        return false;
    }

    // An elided word is one of its own, even with no blank after it.
    Aggiungi('\'');
    return parola_.testo != "po'" && parola_.testo != "mo'";
}

bool RaccoltaParola::EsaminaSeparatore(char carattere)
{
    if (parola_.testo.empty() || modoUnione_)
        return false;
    if (carattere == '.' && !SeparatoreParola(CarattereA(testo_, posizione_ + 1), true)) {
        Aggiungi(carattere);
        return false;
    }

    parola_.conPunto = carattere == '.';
    parola_.fineFrase = Contiene(".?!", carattere);
    return !(aCapo_ && Contiene(" \r\n", carattere));
}

// Characters that were passed over lie between inizio and dopo without being in testo, so its
// length can differ from that stretch.
void RaccoltaParola::Aggiungi(char carattere)
{
    if (parola_.testo.empty())
        parola_.inizio = posizione_;
    parola_.testo += carattere;
    parola_.dopo = posizione_ + 1;
}

bool ParolaAttaccata(std::string_view testo, const Parola& parola)
{
    const char primo = CarattereA(testo, parola.dopo);
    return !Bianco(primo) && primo != "\u00A0"_car &&
           !SeparatoreParola(CarattereA(testo, parola.dopo + 1), true);
}

} // namespace zelto::corvant
