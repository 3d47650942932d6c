// Splitting and joining paths, and the column form of names, "LETTERA  TXT", in which lists hold them.
//
// A folder is written with its drive, and only the root ends in a backslash: "C:\", "C:\DOC".
#pragma once

#include "lib/files/paths.h"

#include <string>
#include <string_view>

namespace zelto::farmoldi {

inline constexpr int larghezzaNome = larghezzaBase + 1 + larghezzaEstensione;

inline constexpr auto& UnitaDelPercorso = UnitaDi;

bool AllaRadice(std::string_view cartella);
std::string CartellaSuperiore(std::string_view cartella);

// In upper case.
std::string UnisciPercorso(std::string_view cartella, std::string_view nome);

struct Specifica {
    std::string cartella;
    std::string nome;
};

// A relative path starts from partenza, if that is on its drive; otherwise from the drive's current folder.
Specifica DividiSpecifica(std::string_view percorso, std::string_view partenza = {});

// The folder joined with a name in either form.
std::string NomeVisualizzato(std::string_view cartella, std::string_view nome);

// The path of an entry of a list.
std::string PercorsoCompleto(std::string_view cartella, std::string_view voce);

// Nothing when the path cannot be one.
std::optional<std::string> PercorsoCanonico(std::string_view percorso);

// The lists know a file by one spelling only: the canonical one, where there is one.
std::string GrafiaUnica(std::string_view percorso);

// A name that is already in columns stays as it is.
std::string NomeIncolonnato(std::string_view nome);
std::string NomeDaIncolonnato(std::string_view voce);

bool ConJolly(std::string_view nome);

// "LETT*" becomes "LETT????.   ".
std::string NormalizzaJolly(std::string_view modello);

// Against a normalised pattern.
bool ConfrontaJolly(std::string_view nome, std::string_view modello);

// The name that a pattern makes of an old one: "??BIS" and "LETTERE" give "LEBIS".
std::string ApplicaJolly(std::string_view modello, std::string_view vecchio);

} // namespace zelto::farmoldi
