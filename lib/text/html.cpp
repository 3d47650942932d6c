#include "lib/text/html.h"

#include "lib/text/strings.h"
#include "lib/text/windows_charset.h"

#include <algorithm>

namespace zelto {
namespace {

struct Entita {
    std::string_view nome;
    char carattere;
};

constexpr Entita entitaNote[] = {
    {"agrave", "à"_car}, {"egrave", "è"_car}, {"igrave", "ì"_car}, {"ograve", "ò"_car}, {"ugrave", "ù"_car},
    {"aacute", "á"_car}, {"eacute", "é"_car}, {"iacute", "í"_car}, {"oacute", "ó"_car}, {"uacute", "ú"_car},
    {"amp", '&'},        {"lt", '<'},         {"gt", '>'},         {"quot", '"'},       {"nbsp", ' '},
    {"#9", '\t'},        {"#146", '\''},      {"#147", '"'},       {"#148", '"'},
};

// From just after the "&".
std::string_view NomeEntita(std::string_view resto)
{
    const bool numerica = resto.starts_with('#');
    const auto fine =
        std::find_if_not(resto.begin() + numerica, resto.end(), numerica ? Cifra : LetteraAscii);
    return {resto.begin(), fine};
}

std::string_view SenzaSpaziIniziali(std::string_view testo)
{
    return {std::ranges::find_if_not(testo, Bianco), testo.end()};
}

constexpr char spazioUnificatore = '\xA0';

} // namespace

std::string_view CarattereDellaPagina(char byte)
{
    return byte == spazioUnificatore ? " " : ConvertiCarattereAnsi(byte);
}

CarattereHtml ConvertiCarattere(std::string_view testo, int posizione)
{
    const char primo = CarattereA(testo, posizione);
    if (primo != '&')
        return {CarattereA(CarattereDellaPagina(primo), 1), posizione};

    const std::string_view nome = NomeEntita(testo.substr(posizione));
    const bool chiusa = CarattereA(testo, posizione + Lunghezza(nome) + 1) == ';';
    const int ultima = posizione + Lunghezza(nome) + chiusa;
    if (const auto* nota = std::ranges::find(entitaNote, Minuscole(nome), &Entita::nome);
        nota != std::end(entitaNote))
        return {nota->carattere, ultima};
    return chiusa ? CarattereHtml{'*', ultima} : CarattereHtml{'&', posizione};
}

std::string_view EntitaDi(char carattere)
{
    const auto* nota = std::ranges::find(entitaNote, carattere, &Entita::carattere);
    return nota == std::end(entitaNote) || carattere == ' ' || carattere == '\'' ? "" : nota->nome;
}

std::string AttributoTag(std::string_view tag, std::string_view nome)
{
    while (!tag.empty()) {
        if (tag.front() == '"') {
            tag = Dopo(tag.substr(1), '"');
            continue;
        }

        const auto fine = std::ranges::find_if(tag, [](char c) { return Bianco(c) || c == '=' || c == '"'; });
        const std::string_view parola(tag.begin(), fine);
        tag = SenzaSpaziIniziali(tag.substr(std::max<std::size_t>(parola.size(), 1)));
        if (tag.starts_with('=') && Maiuscole(parola) == nome) {
            const std::string_view valore = SenzaSpaziIniziali(tag.substr(1));
            const bool traVirgolette = valore.starts_with('"') && Contiene(valore.substr(1), '"');
            return traVirgolette ? std::string(PrimaDi(valore.substr(1), '"')) : std::string();
        }
    }
    return {};
}

} // namespace zelto
