// Writing a paragraph as WordStar does. The positions, counted from 1, follow their bytes.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace zelto::zavaro {

std::string ScriviWordstar(std::string_view testo, std::span<int> posizioni = {});

// The least that a WordStar reader needs: bytes from 80h up are wrapped, and nothing else changes.
std::string AvvolgiByteAlti(std::string_view testo, std::span<int> posizioni = {});

// A blank before each line that would otherwise pass for a dot command.
std::string ProteggiPuntiIniziali(std::string_view testo, std::span<int> posizioni = {});

} // namespace zelto::zavaro
