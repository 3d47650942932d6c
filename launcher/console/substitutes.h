// The keys that a plain terminal cannot send are typed as Ctrl+K and one more key. docs/KEYS.md lists them.
#pragma once

#include "launcher/console/host_keyboard.h"

namespace zelto::launcher {

class Substitutes {
public:
    // What a stroke stands for, which may be nothing yet.
    std::vector<Stroke> Translate(const Stroke& stroke);

    bool Needed() const { return !needless_; }

private:
    std::vector<Stroke> Substitute(const Stroke& stroke);
    std::vector<Stroke> Spell(const Stroke& stroke);

    bool needless_ = false; // the terminal has shown that it reports every key
    bool afterPrefix_ = false;
    Held forNextKey_;
    std::optional<Held> spelling_; // Ctrl+Alt, kept down over a run of characters
};

} // namespace zelto::launcher
