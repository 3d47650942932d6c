// The sounds that give the practice menus something to do. All of them return when they have been heard.
#pragma once

#include "lib/menu/marks.h"

namespace zelto::redazi {

// By item of ElencoEffetti.
enum class Effetto { Rimbalzi = 1, Caduta, Claxon, Sirena, Telefono, Canzone, Proseguire };

// By item of the menu of a sound's characteristics.
enum class TipoSuono { Normale = 1, Prolungato, Acuto, Intermittente, Proseguire };

std::vector<VoceMenu> ElencoEffetti();
std::string EtichettaEffetto(Effetto effetto);

// Shows and says the label.
void NomeEffetto(Effetto effetto);

void SuonaEffetto(Effetto effetto);
void SuonaTipo(const MarcheMenu& marche);

// The body of the hook: the song's group has an English name.
std::string PronunciaParola(std::string_view parola);

} // namespace zelto::redazi
