// The line that tells what is playing. It stays where the cursor was when it was made, and in a quiet run it
// shows nothing.
#pragma once

#include "platform/code_page.h"
#include "platform/screen.h"

namespace zelto::suonatore {

inline constexpr auto simboloInCorso = "␐"_it;
inline constexpr auto simboloFermo = "␖"_it;
inline constexpr auto simboloPausa = "■■"_it;

enum class Lampeggio { Spento, Acceso };

class RigaStato {
public:
    explicit RigaStato(bool silenzioso) : silenzioso_(silenzioso) {}

    // Takes the place of all that the line held. It is the symbol's two cells that blink.
    void Scrivi(std::string_view testo, Lampeggio lampeggio) const;

private:
    bool silenzioso_;
    int riga_ = platform::CurrentCursor().row;
};

} // namespace zelto::suonatore
