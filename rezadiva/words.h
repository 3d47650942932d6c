// The words of an address: the type of the street, its article, and the words of its name.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zelto::rezadiva {

bool ParolaTipoStrada(std::string_view parola);
bool ParolaArticolo(std::string_view parola);

// "p.zza" becomes "Piazza".
std::string NormalizzaTipo(std::string_view parola);

// In lower case.
std::string PrimaParola(std::string_view testo);

// The first few words of a stored name, in lower case.
std::vector<std::string> ParoleDelNome(std::string_view nome);

// All in lower case.
struct StradaScritta {
    std::string tipo; // in full, with its article: "piazza di"
    std::vector<std::string> parole;
};

// In an address the name follows the type; in a search the type may stand anywhere, or be missing.
enum class Scritto { Ricerca, Indirizzo };

// The name ends at the house number.
StradaScritta ScomponiStrada(std::string_view testo, Scritto scritto);

// "s" and "s." stand for "san".
std::string_view ParolaEstesa(std::string_view parola);

} // namespace zelto::rezadiva
