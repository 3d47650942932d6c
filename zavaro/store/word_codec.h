// The paragraphs of Word and Write texts, and the Windows character set that most of them are in.
// The positions, counted from 1, follow their bytes.
#pragma once

#include "lib/files/file_type.h"

#include <span>
#include <string>

namespace zelto::zavaro {

constexpr bool TipoWord(TipoTesto tipo)
{
    return tipo >= TipoTesto::WordDos && tipo <= TipoTesto::WordWindows6;
}

// Lines are broken between words when the width is above 0.
std::string LeggiWord(std::string_view paragrafo, TipoTesto tipo, int larghezza,
                      std::span<int> posizioni = {});

// Bare text, without the codes that mean something else in these types.
std::string ScriviWord(std::string_view testo, TipoTesto tipo, std::span<int> posizioni = {});

// A character of code page 850 in Windows-1252, or the nearest thing to it there.
char ByteWindows(char carattere);

// From Windows-1252, but for the stressed vowels that are in code page 850 already.
std::string DaCaratteriWindows(std::string_view testo, std::span<int> posizioni = {});

} // namespace zelto::zavaro
