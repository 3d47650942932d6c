/*
 * Computes a telephone's ring as pulse widths. Two decaying bell tones, the second half a swing
 * behind the first, are averaged, faded at the end and placed around the rest width.
 */
#include "players/squillo/ring.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace zelto::squillo {
namespace {

constexpr int numeroCampioni = 11'264;
constexpr double durata = numeroCampioni / campioniAlSecondo;

// A clapper swings between two gongs for a while, and then they ring out.
constexpr std::array campane{1'180.0, 1'490.0};
constexpr double oscillazione = 0.05;
constexpr double ultimoColpo = 0.85;
constexpr double smorzamento = 14;

double Campana(double hertz, double dalPrimoColpo)
{
    if (dalPrimoColpo < 0)
        return 0;
    // The time of the latest stroke: at 0.12 s it is 0.10, so the tone has decayed for 0.02 s.
    // Past ultimoColpo it stays put, and the bell rings out.
    const double colpo = std::floor(std::min(dalPrimoColpo, ultimoColpo) / oscillazione) * oscillazione;
    const double fase = 2 * std::numbers::pi * hertz * dalPrimoColpo;
    // A bell's overtone is no multiple of its note.
    const double timbro = 0.75 * std::sin(fase) + 0.25 * std::sin(2.4 * fase);
    return timbro * std::exp(-smorzamento * (dalPrimoColpo - colpo));
}

} // namespace

std::vector<std::uint8_t> GeneraSquillo()
{
    std::vector<std::uint8_t> impulsi;
    for (int i = 0; i < numeroCampioni; ++i) {
        const double istante = i / campioniAlSecondo;
        const double livello =
            (Campana(campane[0], istante) + Campana(campane[1], istante - oscillazione / 2)) / 2;
        const double chiusura = std::min((durata - istante) / oscillazione, 1.0);
        // The level lies between -1 and 1, so widths run from 1 to 57 and cannot be mistaken for
        // the end mark, 0.
        impulsi.push_back(impulsoDiRiposo + std::lround((impulsoDiRiposo - 1) * livello * chiusura));
    }
    impulsi.push_back(fineCampione);
    return impulsi;
}

} // namespace zelto::squillo
