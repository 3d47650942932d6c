// The help services: what the current field or menu is, and the ways of reaching a help file.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zelto::vuvoved {

// A key stops the lines, and is left for the program that asked for them.
void ParlaRigheAiuto(const std::vector<std::string>& righe);

// From "length,label".
void AiutoCampo(std::string_view argomento);

// From "count|mode|title|noun|article|ending".
void AiutoElenco(std::string_view argomento);

void AiutoLocale(std::string_view nome);
void SceltaAiuto(std::string_view contesto);
void AiutoGenerale();

} // namespace zelto::vuvoved
