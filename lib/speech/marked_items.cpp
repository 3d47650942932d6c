// The items that the speech mark introduces, and what is said in their place.

#include "lib/frame/hooks.h"
#include "lib/libasm/text_search.h"
#include "lib/speech/foreign_words.h"
#include "lib/speech/names.h"
#include "lib/speech/speak.h"
#include "lib/speech/spoken_values.h"

#include <algorithm>

namespace zelto {
namespace {

constexpr std::string_view pausa = ", ";
constexpr std::size_t lunghezzaData = 10;
constexpr std::size_t lunghezzaOra = 5;

struct Espansione {
    std::string testo;
    std::size_t consumati = 0; // of the bytes after the item's first mark
};

// An item that opens with some further marks and runs to a closing one, or to the end of the text.
template <class Espandi>
Espansione FinoAlMarcatore(std::string_view resto, std::size_t aperture, Espandi espandi)
{
    const std::string_view contenuto = PrimaDi(resto.substr(aperture), marcatore);
    return {espandi(contenuto), aperture + contenuto.size() + 1};
}

std::string NumeroScrittoAllItaliana(std::string_view scritto)
{
    std::string numero(scritto);
    std::erase(numero, '.');
    std::ranges::replace(numero, ',', '.');
    return NumeroParlato(numero);
}

Espansione ParolaStraniera(std::string_view resto)
{
    const std::string parola = Minuscole({resto.begin(), std::ranges::find_if_not(resto, CarattereParola)});
    std::string suono = CercaPronuncia(parola, {pronuncia::byte, pronuncia::computer, pronuncia::file});
    if (suono.empty())
        suono = agganciNucleo.PronunciaParola(parola);
    // The closing mark that a caller put after the word would be spelt out with whatever follows it.
    if (!suono.empty())
        return {suono, parola.size() + (resto.substr(parola.size()).starts_with(marcatore) ? 1 : 0)};
    return FinoAlMarcatore(resto, 0,
                           [](std::string_view ignota) { return CompitaStringa(Minuscole(ignota)); });
}

// Of the item that begins right after a mark.
Espansione Espandi(std::string_view resto)
{
    if (resto.empty())
        return {};
    if (resto.starts_with("≡≡"_it))
        return FinoAlMarcatore(resto, 2, CifreRaggruppate);
    if (resto.starts_with(marcatore))
        return FinoAlMarcatore(resto, 1, agganciNucleo.NomeFileParlato);

    const bool cifra = Cifra(resto.front());
    if (cifra && resto.size() >= lunghezzaData && resto[2] == '/' && resto[5] == '/')
        return {DataParlata(resto.substr(0, lunghezzaData)), lunghezzaData};
    if (cifra && resto.size() >= lunghezzaOra && resto[2] == ':')
        return {OraParlata(resto.substr(0, lunghezzaOra)), lunghezzaOra};
    if (cifra || resto.starts_with('-'))
        return FinoAlMarcatore(resto, 0, NumeroScrittoAllItaliana);
    return ParolaStraniera(resto);
}

} // namespace

std::string PreparaTesto(std::string_view testo)
{
    // An expansion may hold marked items of its own, so the search goes on from its start.
    std::string preparato(testo);
    for (auto posto = preparato.find(marcatore); posto != testo.npos;
         posto = preparato.find(marcatore, posto)) {
        const Espansione espansione = Espandi(std::string_view(preparato).substr(posto + 1));
        preparato.replace(posto, 1 + espansione.consumati, espansione.testo);
    }
    return preparato;
}

std::string CompitaStringa(std::string_view testo)
{
    std::string compitato;
    while (!testo.empty()) {
        const char carattere = testo.front();
        int presi = 1;
        if (CarattereParola(carattere)) {
            compitato += carattere;
        } else {
            compitato += pausa + NomeCarattere(carattere) + pausa;
            if (const int volte = Lunghezza(testo.substr(0, testo.find_first_not_of(carattere))); volte > 2) {
                compitato += "per" + NumeroConSegno(volte) + " volte" + pausa;
                presi = volte;
            }
        }
        testo.remove_prefix(presi);
    }
    if (compitato.starts_with(pausa))
        compitato.erase(0, pausa.size());
    if (compitato.ends_with(pausa))
        compitato.resize(compitato.size() - pausa.size());
    return compitato;
}

std::string NomeMarcato(std::string_view percorso)
{
    // Three marks in a row would open a digit string.
    return percorso.empty() ? std::string() : "≡≡"_it + percorso + marcatore;
}

int LunghezzaSenzaMarcatori(std::string_view testo)
{
    return Lunghezza(testo) - static_cast<int>(std::ranges::count(testo, marcatore));
}

} // namespace zelto
