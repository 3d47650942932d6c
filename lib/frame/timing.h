// Short waits and the time of day as the system writes it.
#pragma once

#include <string>
#include <string_view>

namespace zelto {

// Deaf to the keyboard.
void Attendi(double secondi);

// hh:mm:ss
std::string OraCorrente();

struct Orario {
    int ore = 0;
    int minuti = 0;
};

int MinutoDelGiorno(Orario orario);

// From h:mm or hh:mm; seconds may follow.
Orario ScomponiOra(std::string_view ora);

} // namespace zelto
