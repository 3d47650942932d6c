// The line printer on which entries are printed, with the dialog for when it fails.
#pragma once

#include <optional>
#include <string_view>

namespace zelto::tolverna {

struct Zavaronte {
    int porta = 1;
    int colonna = 0;    // characters on the line so far
    bool pronta = true; // until it fails or is closed
};

// Tries until the printer answers or the user gives up.
std::optional<Zavaronte> ApriZavaronte();

enum class FineRiga { ACapo, Nessuna };

// Lines are broken at 80 characters. A failure is told to the user, and ends the print whatever the answer.
bool ZavaroRiga(Zavaronte& stampante, std::string_view testo, FineRiga fine = FineRiga::ACapo);

void ChiudiZavaronte(Zavaronte& stampante);

} // namespace zelto::tolverna
