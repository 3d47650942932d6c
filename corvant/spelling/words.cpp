#include "corvant/spelling/words.h"

#include "lib/field/word_commands.h"
#include "lib/text/strings.h"

#include <algorithm>

namespace zelto::corvant {
namespace {

bool LetteraMinuscola(char carattere)
{
    return carattere != Maiuscola(carattere) || Contiene("üéâäàåçêëèïöòûùÿáíóúñ"_it, carattere);
}

bool LetteraMaiuscola(char carattere)
{
    return carattere != Minuscola(carattere);
}

} // namespace

bool SeparatoreParola(char carattere, bool conTrattino)
{
    return Bianco(carattere) || Contiene(",.;:?!()\"/'[]<>«»│║\u00A0"_it, carattere) ||
           (conTrattino && carattere == '-');
}

bool ParolaImplausibile(std::string_view parola)
{
    constexpr int serieMassima = 3;
    if (!parola.empty() && SeparatoreParola(parola.back()))
        parola.remove_suffix(1);

    int vocali = 0;
    int consonanti = 0;
    int uguali = 0;
    char precedente = '\0';
    for (const char carattere : Minuscole(parola)) {
        uguali = carattere == precedente ? uguali + 1 : 1;
        precedente = carattere;
        if (Contiene("aeiouàèéìòù"_it, carattere)) {
            ++vocali;
            consonanti = 0;
        } else if (!Cifra(carattere)) {
            vocali = 0;
            if (++consonanti == serieMassima && !Contiene("rlh", carattere))
                return true;
        }
        if (std::max({vocali, consonanti, uguali}) > serieMassima)
            return true;
    }
    return false;
}

Capitali ClasseMaiuscole(std::string_view parola)
{
    const auto maiuscole = std::ranges::count_if(parola, LetteraMaiuscola);
    const auto minuscole = std::ranges::count_if(parola, LetteraMinuscola);
    if (maiuscole == 0)
        return Capitali::Nessuna;
    if (minuscole == 0)
        return Capitali::Tutte;
    if (maiuscole == 1 && LetteraMaiuscola(RifilaSinistra(parola).front()))
        return Capitali::Iniziale;
    return maiuscole > minuscole ? Capitali::Molte : Capitali::Poche;
}

std::string MaiuscolaIniziale(std::string_view parola)
{
    if (!Contiene(parola, ' '))
        return InizialiMaiuscole(parola);
    const std::string minuscola = TrasformaTesto(parola);
    return InizialiMaiuscole(PrimaDi(minuscola, ' ')) + ' ' + Dopo(minuscola, ' ');
}

Confinante ParolaPrecedente(std::string_view testo, int posizione)
{
    Limiti limiti{posizione, posizione - 1};
    while (limiti.fine >= 1 && Bianco(CarattereA(testo, limiti.fine)))
        --limiti.fine;
    for (limiti.inizio = limiti.fine + 1; !Bianco(CarattereA(testo, limiti.inizio - 1));)
        --limiti.inizio;

    std::string_view parola = Tratto(testo, limiti.inizio, limiti.fine);
    while (!parola.empty() && SeparatoreParola(parola.back()))
        parola.remove_suffix(1);
    return {parola, limiti};
}

Confinante ParolaSeguente(std::string_view testo, int posizione)
{
    Limiti limiti{posizione, posizione};
    while (limiti.inizio <= Lunghezza(testo) && Bianco(CarattereA(testo, limiti.inizio)))
        ++limiti.inizio;
    for (limiti.fine = limiti.inizio - 1; !Bianco(CarattereA(testo, limiti.fine + 1));)
        ++limiti.fine;
    return {SenzaSeparatoriIniziali(Tratto(testo, limiti.inizio, limiti.fine)), limiti};
}

std::string_view SenzaSeparatoriIniziali(std::string_view testo)
{
    while (!testo.empty() && SeparatoreParola(testo.front()))
        testo.remove_prefix(1);
    return testo;
}

} // namespace zelto::corvant
