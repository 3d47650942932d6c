#include "lib/input/special_keys.h"

#include "lib/input/keyboard.h"

namespace zelto {

void InstallaTastoPausa()
{
    LeggiTastoPausa();
    GestoreZavaroSchermo();
}

void RimuoviTastoPausa()
{
    InstallaTastoPausa();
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
