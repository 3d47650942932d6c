#include "lib/text/layout.h"

#include "lib/text/strings.h"

#include <algorithm>

namespace zelto {
namespace {

constexpr char fineBlocco = '\xFF';

} // namespace

Punto RigaColonna(std::string_view testo, int posizione, const Impaginazione& impaginazione)
{
    Punto punto;
    const auto oltreIlMargine = [&] {
        return impaginazione.larghezza > 0 && punto.colonna > impaginazione.larghezza;
    };
    const auto vaiACapo = [&] { punto = {.riga = punto.riga + 1}; };

    for (int i = 1; i < posizione && i <= Lunghezza(testo); ++i) {
        const char carattere = CarattereA(testo, i);
        if (carattere == '\r' && CarattereA(testo, i + 1) == '\n')
            continue;
        if (carattere == '\r' || carattere == '\n' || (carattere == '\f' && impaginazione.saltoPagina))
            vaiACapo();
        else
            punto.colonna = DopoCarattere(punto.colonna - 1, carattere) + 1;

        // A full line wraps only when more follows, or its own line end would make an empty one.
        if (oltreIlMargine() && Stampabile(CarattereA(testo, i + 1)))
            vaiACapo();
    }
    return punto;
}

int ContaRighe(std::string_view testo, const Impaginazione& impaginazione)
{
    const int concluse = RigaColonna(testo, Lunghezza(testo) + 1, impaginazione).riga - 1;
    return concluse + (!testo.empty() && !testo.ends_with('\n'));
}

bool FineFrase(std::string_view testo)
{
    if (testo.ends_with(aCapo))
        testo.remove_suffix(aCapo.size());
    const std::string rifilato = RifilaDestra(testo);
    return !rifilato.empty() && (Contiene("!.?", rifilato.back()) || rifilato.back() == fineBlocco);
}

int ContaCarattere(char carattere, std::string_view testo)
{
    return static_cast<int>(std::ranges::count(testo, carattere));
}

std::string InserisciInBuffer(std::string_view testo, int posizione, std::string_view inserito)
{
    return Tratto(testo, 1, posizione - 1) + inserito + Tratto(testo, posizione, Lunghezza(testo));
}

void Minuscolo(std::string& testo)
{
    testo = Minuscole(testo);
}

void RiempiRiga(std::span<platform::Cell> riga, int colonna)
{
    std::ranges::fill(riga.subspan(std::clamp<std::ptrdiff_t>(colonna - 1, 0, std::ssize(riga))),
                      platform::Cell{});
}

} // namespace zelto
