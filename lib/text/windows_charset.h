// Between Windows-1252 and code page 850.
#pragma once

#include <string>
#include <string_view>

namespace zelto {

// None to three bytes: an accented capital becomes the plain one and an apostrophe.
std::string_view ConvertiCarattereAnsi(char carattere);

// The stressed vowels and a few signs; the other bytes stay.
std::string ConvertiDosAnsi(std::string_view testo);

} // namespace zelto
