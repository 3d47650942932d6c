/*
 * Converts between typed paths, full folder paths and fixed columns, and matches or fills in
 * wildcard patterns. Patterns work by position: the name and the pattern are both brought to
 * twelve columns, eight for the base, one between and three for the extension, and then compared
 * or merged character by character. A pattern must therefore go through NormalizzaJolly before
 * ConfrontaJolly sees it, whereas ApplicaJolly does this itself.
 */
#include "farmoldi/names/paths.h"

#include "lib/text/strings.h"
#include "platform/folder.h"

#include <algorithm>

namespace zelto::farmoldi {

namespace {

constexpr std::size_t lunghezzaRadice = 3;

std::string ColonnaJolly(std::string_view parte, int larghezza)
{
    // What follows the asterisk is dropped and the rest of the column becomes question marks.
    // Without an asterisk the blanks make the match exact.
    std::string colonna(PrimaDi(parte, '*'));
    colonna.resize(larghezza, Contiene(parte, '*') ? '?' : ' ');
    return colonna;
}

} // namespace

bool AllaRadice(std::string_view cartella)
{
    return cartella.size() <= lunghezzaRadice;
}

std::string CartellaSuperiore(std::string_view cartella)
{
    // The lower bound keeps the root's backslash: "C:\DOC" has its last one at index 2, but three
    // characters are kept, giving "C:\". The root is thus its own parent.
    return std::string(cartella.substr(0, std::max(cartella.rfind('\\'), lunghezzaRadice)));
}

std::string UnisciPercorso(std::string_view cartella, std::string_view nome)
{
    return Maiuscole(ConBarra(cartella) + nome);
}

Specifica DividiSpecifica(std::string_view percorso, std::string_view partenza)
{
    auto [cartella, nome] = DividiPercorso(percorso);
    const bool conUnita = CarattereA(cartella, 2) == ':';
    const char unita = UnitaDelPercorso(conUnita ? cartella : partenza);
    if (conUnita)
        cartella.erase(0, 2);

    std::string base = Radice(unita);
    if (cartella.starts_with('\\'))
        cartella.erase(0, 1);
    else
        base = partenza.starts_with(unita) ? std::string(partenza) : base + CartellaCorrente(unita);
    // Adding a backslash and then going up one level removes the final backslash from every folder
    // but the root. From "C:\LAV", "DOC\A.TXT" gives the folder "C:\LAV\DOC" and the name "A.TXT".
    return {CartellaSuperiore(ConBarra(UnisciPercorso(base, cartella))), nome};
}

std::string NomeVisualizzato(std::string_view cartella, std::string_view nome)
{
    if (nome.starts_with(":\\"))
        nome.remove_prefix(1);
    if (nome.starts_with('\\'))
        nome.remove_prefix(1);
    return UnisciPercorso(cartella, NomeDaIncolonnato(NomeIncolonnato(nome)));
}

std::string PercorsoCompleto(std::string_view cartella, std::string_view voce)
{
    return UnisciPercorso(cartella, NomeDaIncolonnato(voce));
}

std::optional<std::string> PercorsoCanonico(std::string_view percorso)
{
    const auto canonico = platform::CanonicalPath(percorso);
    return canonico ? std::optional(*canonico) : std::nullopt;
}

std::string GrafiaUnica(std::string_view percorso)
{
    return PercorsoCanonico(percorso).value_or(std::string(percorso));
}

std::string NomeIncolonnato(std::string_view nome)
{
    // A name without a dot is only fitted to the width, which is what leaves one already in
    // columns unchanged.
    if (!Contiene(nome, '.'))
        return Maiuscole(Adatta(nome, larghezzaNome));
    return Maiuscole(Adatta(PrimaDi(nome, '.'), larghezzaBase) + ' ' +
                     Adatta(Rifila(Dopo(nome, '.')), larghezzaEstensione));
}

std::string NomeDaIncolonnato(std::string_view voce)
{
    const std::string base = Rifila(Tratto(voce, 1, larghezzaBase));
    // Positions count from 1, and the ninth is skipped whatever it holds, so a blank and the dot
    // of a normalised pattern serve equally well.
    const std::string estensione = Rifila(Tratto(voce, larghezzaBase + 2, larghezzaNome));
    return estensione.empty() ? base : base + '.' + estensione;
}

bool ConJolly(std::string_view nome)
{
    return nome.find_first_of("*?") != std::string_view::npos;
}

std::string NormalizzaJolly(std::string_view modello)
{
    const std::string pulito = Maiuscole(Rifila(modello));
    // An empty pattern stays empty, and ConfrontaJolly then matches no name, since the lengths
    // differ.
    if (pulito.empty())
        return {};
    return ColonnaJolly(PrimaDi(pulito, '.'), larghezzaBase) + '.' +
           ColonnaJolly(Dopo(pulito, '.'), larghezzaEstensione);
}

bool ConfrontaJolly(std::string_view nome, std::string_view modello)
{
    std::string colonne = NomeIncolonnato(nome);
    colonne[larghezzaBase] = '.';
    return std::ranges::equal(colonne, modello,
                              [](char letto, char voluto) { return voluto == '?' || voluto == letto; });
}

std::string ApplicaJolly(std::string_view modello, std::string_view vecchio)
{
    std::string nuovo = NormalizzaJolly(modello);
    std::ranges::transform(nuovo, NomeIncolonnato(vecchio), nuovo.begin(),
                           [](char voluto, char diPrima) { return voluto == '?' ? diPrima : voluto; });
    return TogliSpazi(NomeDaIncolonnato(nuovo));
}

} // namespace zelto::farmoldi
