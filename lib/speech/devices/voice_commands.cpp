/*
 * Builds the command strings for tone and volume from the current settings, afresh at each call.
 */
#include "lib/speech/devices/voice_commands.h"

#include "lib/frame/settings.h"
#include "lib/speech/devices/synthesiser.h"
#include "lib/text/strings.h"

#include <algorithm>

namespace zelto {
namespace {

struct Intonazione {
    std::string_view altezza;
    int velocitaLimite = 0;
    int escursione = 0;
    std::string_view accento;
};

// Normale must come first, since PerTono counts from it. The fifth row stays empty.
constexpr std::array<Intonazione, 5> intonazioni{{
    {"AM-3", 108, 77, "AP4 AA1"},
    {"AM0", 110, 100, "AP6 AA6 VP6"},
    {"AM+8", 107, 55, "AP6 AA1"},
    {"AM13", 95, 80, "AP3 AA0 VP0"},
}};

constexpr int velocitaPiuBassa = -100;

} // namespace

std::string ComandoTono(Tono tono)
{
    if (tono == Tono::Enfasi)
        return {};

    // The float is deliberate: being a hair below 2.1, it makes every half round upwards.
    const double lentezza = double{2.1F} - config.velocita / 10.0;
    const Intonazione& voce = PerTono(intonazioni, tono);
    // For Normale at speed 5, lentezza is about 1.6, so 108 - 1.6 * 77 = -15.2 gives VM-15.
    const int velocita =
        std::max(velocitaPiuBassa, Arrotonda(voce.velocitaLimite - lentezza * voce.escursione));
    return "<* E " + voce.altezza + " VM" + std::to_string(velocita) + ' ' + voce.accento + " *>";
}

std::string ComandoVolume()
{
    // Multiplying before the integer division keeps precision: volume 7 gives 84 / 5 = 16, hence
    // GM-12.
    return "<* E GM" + std::to_string(config.volume * 12 / 5 - 28) + " *>";
}

} // namespace zelto
