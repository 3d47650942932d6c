// A plain terminal cannot report some keys, and the user types the substitutes of docs/KEYS.md for them.
#pragma once

namespace zelto::platform {

// Every terminal counts as plain until it has reported a modifier key or a release.
bool InPlainTerminal();

} // namespace zelto::platform
