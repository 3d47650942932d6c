#include "players/squillo/sample_player.h"

#include "platform/screen.h"
#include "platform/sound.h"
#include "players/squillo/pulse_timer.h"
#include "players/squillo/ring.h"

#include <vector>

namespace zelto::squillo {
namespace {

constexpr double livelloPerColpoDiClock = 500;

// The widths that the interrupts start one after the other, until the end mark.
std::vector<std::uint8_t> Impulsi(StatoCampione& stato)
{
    std::vector<std::uint8_t> impulsi;
    while (const auto larghezza = ScattoCampione(stato))
        impulsi.push_back(*larghezza);
    return impulsi;
}

// A loudspeaker cannot follow the pulses themselves: it stands where their width puts it.
std::vector<platform::Frame> InSuono(std::span<const std::uint8_t> impulsi, int divisore)
{
    const double passo = static_cast<double>(clockDelTimer) / divisore / platform::framesPerSecond;
    std::vector<platform::Frame> suono;
    for (double posizione = 0; posizione + 1 < static_cast<double>(impulsi.size()); posizione += passo) {
        const auto indice = static_cast<std::size_t>(posizione);
        const double larghezza = std::lerp(impulsi[indice], impulsi[indice + 1], std::fmod(posizione, 1));
        suono.push_back(platform::Mono((larghezza - impulsoDiRiposo) * livelloPerColpoDiClock));
    }
    return suono;
}

} // namespace

void AvviaCampione(std::span<const std::uint8_t> campione, Andatura andatura)
{
    FermaCampione();
    // The whole sample is stepped through at once, and the sound that it makes is queued.
    StatoCampione stato{.campione = campione,
                        .inCorso = true,
                        .divisore = divisoreInRiproduzione * static_cast<int>(andatura)};
    const int divisore = stato.divisore;
    platform::QueueSound(InSuono(Impulsi(stato), divisore));
}

bool CampioneFinito()
{
    return platform::SoundQueued() == platform::Seconds::zero();
}

void FermaCampione()
{
    platform::StopSound();
}

void SuonaCampione()
{
    platform::Print("SQUILLO: suona il telefono.\r\n");
    AvviaCampione(GeneraSquillo());
    while (!CampioneFinito())
        platform::Sleep(platform::SoundQueued());
    FermaCampione();
}

} // namespace zelto::squillo
