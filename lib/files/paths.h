// DOS paths, the current drive and folder, and the room on a drive.
#pragma once

#include "platform/drive.h"

namespace zelto {

// The most that the two parts of a name may hold.
inline constexpr int larghezzaBase = 8;
inline constexpr int larghezzaEstensione = 3;

struct PercorsoDiviso {
    std::string cartella; // with its final "\" or ":"
    std::string nome;
};

PercorsoDiviso DividiPercorso(std::string_view percorso);

// With exactly one backslash at its end.
std::string ConBarra(std::string_view cartella);

std::string_view Estensione(std::string_view percorso);

// Up to the dot, which is added to a name without one.
std::string PercorsoSenzaEstensione(std::string_view percorso);

std::string CambiaEstensione(std::string_view percorso, std::string_view estensione);

std::string Radice(char unita);

char UnitaCorrente();

// The drive that a path names, in upper case, else the current one.
char UnitaDi(std::string_view percorso);

// Without the drive and the leading backslash.
std::string CartellaCorrente(char unita = UnitaCorrente());

bool DiscoRimovibile(char unita);

// Sizes of -1 for a drive that is not there.
platform::DriveSpace SpazioDisco(char unita);
std::int64_t SpazioLiberoDisco(char unita);

} // namespace zelto
