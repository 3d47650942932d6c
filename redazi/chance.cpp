#include "redazi/chance.h"

#include "platform/clock.h"

#include <random>

namespace zelto::redazi {
namespace {

std::mt19937 generatore;

} // namespace

void SeminaCaso()
{
    const platform::DateTime adesso = platform::LocalTime();
    generatore.seed((adesso.hour * 60 + adesso.minute) * 60 + adesso.second);
}

int NumeroACaso(int minimo, int massimo)
{
    // Not a standard distribution, whose draws differ from one library to another.
    return minimo + static_cast<int>(generatore() % (massimo - minimo + 1));
}

} // namespace zelto::redazi
