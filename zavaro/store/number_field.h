// Asking for a number until it is one that will do.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace zelto::zavaro {

struct CampoNumerico {
    int cifre = 0;
    std::string_view etichetta;
    std::string_view storico;
    std::string proposta;
};

// Gives the error message for a number that is refused, else nothing.
using Obiezione = std::function<std::string(double valore)>;

std::string MaggioreDiZero(double valore);

// Nothing after Esc.
std::optional<double> ChiediNumero(const CampoNumerico& richiesta, const Obiezione& obiezione = {});

} // namespace zelto::zavaro
