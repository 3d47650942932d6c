// I4 plays "Luna di carta", eight bars in waltz time, on the loudspeaker.

#include "platform/speaker.h"

#include <array>

namespace {

// In hertz.
enum Altezza { Sol4 = 392, La4 = 440, Si4 = 494, Do5 = 523, Re5 = 587, Mi5 = 659, Fa5 = 698, Sol5 = 784 };

struct Nota {
    Altezza altezza;
    int crome;
};

// clang-format off
constexpr auto melodia = std::to_array<Nota>({
    {Sol4, 2}, {Mi5, 3}, {Re5, 1},              {Do5, 2}, {La4, 4},
    {La4, 2}, {Fa5, 3}, {Mi5, 1},               {Re5, 2}, {Si4, 4},
    {Do5, 1}, {Mi5, 1}, {Sol5, 2}, {Mi5, 2},    {Fa5, 1}, {Re5, 1}, {La4, 2}, {Re5, 2},
    {Mi5, 2}, {Sol4, 2}, {Si4, 2},              {Do5, 6},
});
// clang-format on

constexpr double tickPerCroma = 3.5;
constexpr double tickDiStacco = 0.5; // or a repeated note would be heard as one

} // namespace

int main()
{
    for (const auto& [altezza, crome] : melodia) {
        zelto::platform::Tone(altezza, crome * tickPerCroma - tickDiStacco);
        zelto::platform::Tone(0, tickDiStacco);
    }
    zelto::platform::WaitForTones();
}
