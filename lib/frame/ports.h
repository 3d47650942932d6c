// What the user sets up once: the ports of the devices (DIVOR.DAT) and the folders of outside programs
// (DATI\PERCORSI.DAT).
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace zelto {

// By line of DIVOR.DAT.
enum class Dispositivo { Ricezione = 1, Merux, Cantaluce, Modem, Stampante, Orbanto, SintesiSeriale };

// The file's lines as they stand, such as "2:9600"; empty when not set.
struct Porte {
    std::array<std::string, 7> righe;

    std::string& operator[](Dispositivo dispositivo) { return righe[static_cast<int>(dispositivo) - 1]; }
};

Porte LeggiPorte();
[[nodiscard]] bool ScriviPorte(const Porte& porte);

struct Porta {
    int numero = 1; // of the COM port, or of the LPT port for the printer
    int baud = 9600;
};

Porta PortaDispositivo(Dispositivo dispositivo);

// What a modem is initialised with until the user sets something else.
inline constexpr std::string_view stringaModemConsueta = "ATS0=0X3&C1&D2";

// Ends in a backslash; empty when no line begins with the key.
std::string PercorsoDa(std::string_view chiave);

} // namespace zelto
