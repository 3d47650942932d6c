// Where the system keeps its files. Folders end in a backslash.
#pragma once

#include <string>
#include <string_view>

namespace zelto {

inline std::string unitaBase;          // "C:"
inline std::string cartellaBase;       // the home folder, "C:\ZELTO\"
inline std::string cartellaTemporanea; // "C:\TMP\"

// Sets the three from the environment.
void ImpostaCartelle();

// TEMP, else TMP, else the home folder.
std::string CartellaTemp();

std::string FileDati(std::string_view nome);       // in DATI
std::string FileGuida(std::string_view nome);      // GUIDA\<nome>.HLP
std::string FileTemporaneo(std::string_view nome); // in the temporary folder

} // namespace zelto
