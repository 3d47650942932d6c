/*
 * Copies the key into contestoAiuto, so the caller's text need not last.
 */
#include "lib/input/help_context.h"

namespace zelto {

void ImpostaContesto(std::string_view chiave)
{
    contestoAiuto = chiave;
}

} // namespace zelto
