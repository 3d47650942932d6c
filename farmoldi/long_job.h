// What a long job says when the user presses a key.
#pragma once

#include "lib/input/key_code.h"
#include "lib/screen/screen_stack.h"

#include <optional>
#include <string>
#include <string_view>

namespace zelto::farmoldi {

// The key pressed meanwhile, if any. F2 is answered here, with the line that tells what Esc does.
std::optional<Tasto> ComandoDuranteLavoro(std::string_view effettoEsc);

// A percentage and a bar, on the screen for as long as the object lives.
class AvanzamentoLettura {
public:
    explicit AvanzamentoLettura(std::string lavoro);

    // False when the user asks to stop.
    [[nodiscard]] bool Mostra(int percentuale) const;

private:
    LivelloSchermo livello_;
    std::string lavoro_;
};

} // namespace zelto::farmoldi
