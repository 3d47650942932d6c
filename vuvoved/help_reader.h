// Help files, GUIDA\<name>.HLP, and their reader. "@" divides a file into parts; what follows the last "#"
// of a part is not read, and in the last part it is a menu file of further topics.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zelto::vuvoved {

// Nothing when the file is missing or empty, or when the name would lead out of the folder.
std::optional<std::string> PercorsoAiuto(std::string_view nome);

// PercorsoAiuto, telling the user when there is none.
std::optional<std::string> CercaAiuto(std::string_view nome);

struct ParteAiuto {
    std::string_view testo;
    int inizioArgomenti = 0; // the position in the file after the part's "#"; 0 without one
};

std::vector<ParteAiuto> DividiAiuto(std::string_view contenuto);

// The level counts the topic menus that led here.
void LeggiAiuto(std::string_view percorso, int livello = 0);

} // namespace zelto::vuvoved
