// The form in which a street is entered or changed. Nothing is written until it is confirmed.
#pragma once

#include <string_view>

namespace zelto::rezadiva {

inline constexpr std::string_view chiediUnNome = "Immetti il nome di una strada.";

// Modifica works on stradaCorrente.
enum class Immissione { Nuova, Modifica };

void ImmissioneStrada(Immissione immissione);

} // namespace zelto::rezadiva
