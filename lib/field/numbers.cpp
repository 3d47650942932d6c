// The field's helpers for numbers: the calculator, and filling with zeros.

#include "lib/field/editor.h"
#include "lib/frame/chain.h"
#include "lib/speech/speak.h"

#include <array>
#include <charconv>
#include <cmath>

namespace zelto::editor {
namespace {

// With as many decimals as fit. The result is still too long when its whole part is.
std::string ArrotondaA(std::string numero, int lunghezza)
{
    constexpr int decimaliSignificativi = 15;

    double valore = 0;
    const auto letto = std::from_chars(numero.data(), numero.data() + numero.size(), valore);
    if (!Contiene(numero, '.') || letto.ec != std::errc())
        return numero;

    for (int decimali = std::min(lunghezza, decimaliSignificativi);
         decimali >= 0 && Lunghezza(numero) > lunghezza; --decimali) {
        const double scala = std::pow(10, decimali);
        std::array<char, 400> cifre{}; // enough for any double
        const auto scritto =
            std::to_chars(cifre.data(), cifre.data() + cifre.size(), std::floor(valore * scala + 0.5) / scala,
                          std::chars_format::fixed);
        numero.assign(cifre.data(), scritto.ptr);
    }
    return numero;
}

// Empty when the program did not run or had nothing to say.
std::string RispostaDi(std::string_view programma, int codice, std::string_view argomento)
{
    const EsitoFiglio esito = EseguiProgramma(programma, codice, argomento);
    return esito.eseguito ? esito.risultatoConsegna : std::string();
}

} // namespace

std::string ComeNumero(std::string_view testo)
{
    const std::string numero = RifilaSinistra(testo);
    return numero.starts_with('.') ? '0' + numero : numero;
}

void Calcola(Stato& stato, int codice, std::string_view argomento)
{
    const std::string risposta = RispostaDi(programma::rarured, codice, argomento);
    if (risposta.empty())
        return;

    if (!stato.DiTipo(tipoCampo::numero)) {
        Parla(risposta);
        Sostituisci(stato, {stato.posizione, stato.posizione - 1}, risposta);
    } else if (SostituisciTutto(stato, ArrotondaA(ComeNumero(risposta), stato.massimo))) {
        Mostra(stato);
        ParlaValore(stato);
    }
}

void AggiungiZeri(Stato& stato)
{
    constexpr int lunghezzaMinima = 3;
    if (!stato.DiTipo(tipoCampo::numero) || stato.massimo < lunghezzaMinima)
        return;

    const std::string risposta = RispostaDi(programma::vuvoved, codice::vuvoved::aggiungiZeri,
                                            NumeroConSegno(stato.massimo) + ' ' + stato.valore);
    const int posizione = stato.posizione;
    if (!risposta.empty() && risposta != stato.valore)
        SostituisciTutto(stato, risposta);
    stato.posizione = posizione;
}

} // namespace zelto::editor
