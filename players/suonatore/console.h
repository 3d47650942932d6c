// SUONATORE's plain text screen and its keys. It uses nothing of the talking interface.
#pragma once

#include "platform/keyboard.h"
#include "players/suonatore/run.h"

namespace zelto::suonatore {

// A line feed starts a new line.
void Stampa(std::string_view testo);

// Blanks the cursor's line and returns to its start.
void CancellaRiga(int larghezza = 74);

void PosizionaCursore(int riga, int colonna = 0);

// Goes to the place where the cursor stood at the first call.
void TornaA(std::optional<platform::Cursor>& posto);

std::string ConZeri(std::int64_t numero, std::size_t cifre);

void StampaIntestazione(Esecuzione& esecuzione);
void StampaUso(Esecuzione& esecuzione);

platform::ScreenSize SalvaSchermo();
void PreparaSchermo(Esecuzione& esecuzione);
void RipristinaSchermo(platform::ScreenSize dimensioni);

// Without waiting. Letters come in upper case.
std::optional<platform::Key> LeggiTasto();

char Maiuscola(char carattere);

} // namespace zelto::suonatore
