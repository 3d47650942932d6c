// The progress of a long job, shown as a bar and said when the user presses a key.
#pragma once

#include "lib/screen/screen_stack.h"

#include <string>
#include <string_view>

namespace zelto::farmoldi {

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
