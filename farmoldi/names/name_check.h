// Checking the names that the user types against the rules of DOS, and explaining what is wrong.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zelto::farmoldi {

// The field types that ValidaCampo adds to the library's.
namespace tipoNome {
inline constexpr char file[] = "F";
inline constexpr char fileConJolly[] = "FJ";
inline constexpr char cartella[] = "D";
inline constexpr char percorso[] = "FP";
inline constexpr char percorsoConJolly[] = "PJ";
inline constexpr char titolo[] = "C";
} // namespace tipoNome

inline constexpr int lunghezzaCampoPercorso = 128;

// For the first three types. The user is asked about each blank, which becomes a dot or goes.
bool ControlloNome(std::string& nome, std::string_view tipo);

bool ValidaCampo(std::string& valore, std::string_view tipo, int& posizione);

} // namespace zelto::farmoldi
