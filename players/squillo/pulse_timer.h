// The timer interrupt behind the loudspeaker: it steps through a sample while it plays, one pulse at a time,
// and gives the timer its normal pace back once the sample has ended.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace zelto::squillo {

inline constexpr int clockDelTimer = 1'193'180;
inline constexpr int divisoreInRiproduzione = 65;
inline constexpr int divisoreNormale = 65'536;

struct StatoCampione {
    std::span<const std::uint8_t> campione;
    std::size_t posizione = 0;
    std::uint32_t suonati = 0;
    bool inCorso = false;
    bool secondaMeta = false; // each width starts two pulses, on two interrupts in turn
    bool scattoVisto = false; // the timer is back at its normal pace
    int divisore = divisoreNormale;
};

// One interrupt: the width of the pulse that it starts, none once the sample has ended.
std::optional<std::uint8_t> ScattoCampione(StatoCampione& stato);

// The end mark was reached: the loudspeaker falls silent.
void FineCampione(StatoCampione& stato);

// An interrupt with nothing to play.
void ScattoRiposo(StatoCampione& stato);

} // namespace zelto::squillo
