// The sound effects, heard only when the settings allow them.
#pragma once

namespace zelto {

void Clic();

// Also empties the keyboard.
void SegnaleErrore();

// A high tone for A to Z.
void SegnalaSeMaiuscola(char carattere);

void Segnale(double hertz, double tick = 1);

} // namespace zelto
