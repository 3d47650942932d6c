// Decoding the paragraphs of WordStar files. Positions that point into a paragraph, counted from 1, are
// moved along with their bytes; one whose byte is dropped goes to the next byte that stays.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace zelto {

// WordStar and WordStar 6.
std::string DecodificaWordstar(std::string_view paragrafo, std::span<int> posizioni = {});

std::string DecodificaWordstar2000(std::string_view paragrafo, std::span<int> posizioni = {});

// Drops the lines that begin with a full stop.
std::string TogliComandiPunto(std::string_view paragrafo, std::span<int> posizioni = {});

// Where the source table holds the old position, the destination gets the new one.
void SostituisciInTabella(std::span<const int> sorgente, int vecchia, int nuova, std::span<int> destinazione);

// The length that a text will have in WordStar, which wraps each byte from 80h up in two more; only the
// first `limite` bytes are looked at, and the last of them counts its opening byte alone.
int ContaCaratteriAlti(std::string_view testo, int limite);

} // namespace zelto
