// Dates, times, numbers and digit strings in the form in which they are spoken.
#pragma once

#include <string>
#include <string_view>

namespace zelto {

// With Breve, a year of this century has two digits.
enum class FormaAnno { Breve, Intera };

std::string DataParlata(std::string_view data, FormaAnno forma = FormaAnno::Breve);
std::string OraParlata(std::string_view ora);
std::string NomeMese(int mese);

std::string NumeroParlato(std::string_view numero);

// "≡1.234,5≡": fit to be both shown and spoken.
std::string NumeroFormattato(double valore);

// Runs of digits, grouped as the settings ask.
std::string CifreRaggruppate(std::string_view testo);
std::string SeparaCifre(std::string_view gruppo);

} // namespace zelto
