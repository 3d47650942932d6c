// Checking what was typed into a numeric field.
#pragma once

#include "lib/text/strings.h"

#include <optional>

namespace zelto::vuvoved {

// The value, when it is whole and within the range. An empty field holds 0.
inline std::optional<int> NumeroIntero(std::string_view testo, int minimo, int massimo)
{
    const int numero = Arrotonda(Valore(testo));
    if (numero != Valore(testo) || numero < minimo || numero > massimo)
        return std::nullopt;
    return numero;
}

} // namespace zelto::vuvoved
