// The sounds that give the practice menus something to do. All of them return when they have been heard.
#pragma once

#include "lib/menu/marks.h"
#include "lib/menu/table.h"

namespace zelto::redazi {

enum class Effetto { Rimbalzi, Caduta, Claxon, Sirena, Telefono, Canzone, Proseguire };

enum class TipoSuono { Normale, Prolungato, Acuto, Intermittente, Proseguire };

TabellaMenu<Effetto> ElencoEffetti();
// The characteristics of a sound, whose stresses differ from one exercise to another.
TabellaMenu<TipoSuono> VociTipi(std::string_view normale, std::string_view intermittente);
std::string EtichettaEffetto(Effetto effetto);

// Shows and says the label.
void NomeEffetto(Effetto effetto);

void SuonaEffetto(Effetto effetto);
void SuonaTipo(const MarcheMenu& marche);

// The body of the hook: the song's group has an English name.
std::string PronunciaParola(std::string_view parola);

} // namespace zelto::redazi
