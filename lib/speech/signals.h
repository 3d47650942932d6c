// The sound effects, heard only when the settings allow them.
#pragma once

namespace zelto {

void Clic();

// Also empties the keyboard.
void SegnaleErrore();

void Segnale(double hertz, double tick = 1);

} // namespace zelto
