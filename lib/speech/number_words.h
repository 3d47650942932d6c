// Numbers as Italian words.
#pragma once

#include <string>

namespace zelto {

enum class FormaOrdinale { Maschile, MaschileConArticolo, Femminile, FemminileConArticolo };

std::string NumeroInLettere(double valore);
std::string Ordinale(int numero, FormaOrdinale forma);

} // namespace zelto
