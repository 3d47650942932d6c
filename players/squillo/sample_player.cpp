#include "players/squillo/sample_player.h"

#include "platform/screen.h"
#include "platform/sound.h"
#include "players/squillo/ring.h"

#include <vector>

namespace zelto::squillo {
namespace {

constexpr double livelloPerColpoDiClock = 500;

// A loudspeaker cannot follow the pulses themselves: it stands where their width puts it.
std::vector<platform::Frame> InSuono(std::span<const std::uint8_t> impulsi, Andatura andatura)
{
    const double passo = campioniAlSecondo / static_cast<int>(andatura) / platform::framesPerSecond;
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
    platform::QueueSound(InSuono({campione.begin(), std::ranges::find(campione, fineCampione)}, andatura));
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
