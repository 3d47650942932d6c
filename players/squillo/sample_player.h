// Plays a sample whose bytes are the widths, 1 to 60 timer clocks, of the pulses that drive a loudspeaker.
#pragma once

#include "players/squillo/pulse_timer.h"

#include <cstdint>
#include <span>

namespace zelto::squillo {

inline constexpr std::uint8_t impulsoDiRiposo = 29;
inline constexpr std::uint8_t fineCampione = 0;

// Each width makes two pulses, a divisor's clocks of the timer apart.
inline constexpr double campioniAlSecondo = static_cast<double>(clockDelTimer) / divisoreInRiproduzione / 2;

enum class Andatura { Normale = 1, Lenta = 2 };

// Takes the place of whatever is playing, and returns at once.
void AvviaCampione(std::span<const std::uint8_t> campione, Andatura andatura = Andatura::Normale);

bool CampioneFinito();
void FermaCampione();

// The whole program.
void SuonaCampione();

} // namespace zelto::squillo
