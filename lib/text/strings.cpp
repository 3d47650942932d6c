#include "lib/text/strings.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace zelto {
namespace {

std::string ConZeri(int numero, int cifre)
{
    const std::string testo = std::to_string(numero);
    return std::string(std::max(0, cifre - Lunghezza(testo)), '0') + testo;
}

} // namespace

std::string Maiuscole(std::string_view testo)
{
    std::string risultato(testo);
    std::ranges::transform(risultato, risultato.begin(), Maiuscola);
    return risultato;
}

std::string Minuscole(std::string_view testo)
{
    std::string risultato(testo);
    std::ranges::transform(risultato, risultato.begin(), Minuscola);
    return risultato;
}

std::string InizialeMaiuscola(std::string_view testo)
{
    return testo.empty() ? std::string() : Maiuscola(testo.front()) + testo.substr(1);
}

std::string Rifila(std::string_view testo)
{
    return RifilaSinistra(RifilaDestra(testo));
}

std::string RifilaSinistra(std::string_view testo)
{
    return std::string(testo.substr(std::min(testo.find_first_not_of(' '), testo.size())));
}

std::string RifilaDestra(std::string_view testo)
{
    return std::string(testo.substr(0, testo.find_last_not_of(' ') + 1));
}

std::string TogliSpazi(std::string_view testo)
{
    std::string risultato(testo);
    std::erase(risultato, ' ');
    return risultato;
}

std::string RiduciSpazi(std::string_view testo)
{
    std::string risultato = Rifila(testo);
    const auto doppi = std::ranges::unique(risultato, [](char a, char b) { return a == ' ' && b == ' '; });
    risultato.erase(doppi.begin(), doppi.end());
    return risultato;
}

std::string Adatta(std::string_view testo, int lunghezza)
{
    std::string risultato(testo);
    risultato.resize(std::max(0, lunghezza), ' ');
    return risultato;
}

std::string_view Tratto(std::string_view testo, int inizio, int fine)
{
    inizio = std::max(inizio, 1);
    fine = std::min(fine, Lunghezza(testo));
    return inizio > fine ? std::string_view() : testo.substr(inizio - 1, fine - inizio + 1);
}

std::string_view PrimaDi(std::string_view testo, char separatore)
{
    return testo.substr(0, testo.find(separatore));
}

std::string_view Dopo(std::string_view testo, char separatore)
{
    const auto posto = testo.find(separatore);
    return posto == std::string_view::npos ? std::string_view() : testo.substr(posto + 1);
}

std::vector<std::string> Dividi(std::string_view testo, char separatore)
{
    std::vector<std::string> pezzi;
    for (; !testo.empty(); testo = Dopo(testo, separatore))
        pezzi.emplace_back(PrimaDi(testo, separatore));
    return pezzi;
}

std::string NumeroConSegno(std::int64_t numero)
{
    return (numero < 0 ? "" : " ") + std::to_string(numero);
}

std::string DueCifre(int numero)
{
    return ConZeri(numero, 2);
}

std::string TreCifre(int numero)
{
    return ConZeri(numero, 3);
}

double Valore(std::string_view testo)
{
    std::string numero = TogliSpazi(testo);
    if (numero.starts_with('+'))
        numero.erase(0, 1);
    // "inf" and "nan" are words here, not numbers.
    numero.resize(std::min(numero.find_first_not_of("-0123456789."), numero.size()));

    double valore = 0;
    std::from_chars(numero.data(), numero.data() + numero.size(), valore, std::chars_format::fixed);
    return valore;
}

int Arrotonda(double valore)
{
    using Limiti = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<double>(std::nearbyint(valore), Limiti::min(), Limiti::max()));
}

int ValoreNumerico(std::string_view testo)
{
    using Limiti = std::numeric_limits<std::int16_t>;
    return std::clamp<int>(Arrotonda(Valore(testo)), Limiti::min(), Limiti::max());
}

} // namespace zelto
