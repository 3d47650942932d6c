// What FARMOLDI puts in the library's hook slots.
#pragma once

#include "lib/frame/dialog_hooks.h"

namespace zelto::farmoldi {

Agganci AgganciPropri();

} // namespace zelto::farmoldi
