#include "lib/input/special_keys.h"

#include "lib/input/keyboard.h"

namespace zelto {
namespace {

// The keyboard keeps Pause away from the other keys by itself: all that is left to filter are stale presses.
void FiltroTastoPausa()
{
    platform::TakePause();
    platform::TakePrintScreen();
}

} // namespace

void InstallaTastoPausa()
{
    FiltroTastoPausa();
}

void RimuoviTastoPausa()
{
    FiltroTastoPausa();
}

bool LeggiTastoPausa()
{
    return platform::TakePause();
}

bool GestoreZavaroSchermo()
{
    return platform::TakePrintScreen();
}

AscoltoTastiSpeciali::AscoltoTastiSpeciali()
{
    BloccaTastiIsolati(true);
    InstallaTastoPausa();
}

AscoltoTastiSpeciali::~AscoltoTastiSpeciali()
{
    RimuoviTastoPausa();
    BloccaTastiIsolati(false);
}

} // namespace zelto
