// The likely mistakes of one way of writing: for each character, and for some pairs, what may have been
// meant.
#pragma once

#include <string>
#include <string_view>

namespace zelto::corvant {

enum class TipoTabella { Nessuna = -1, Tastiera, Scanner, Braille };

// The first 224 are those of the characters from 20h up; the pairs follow, sorted by key.
struct RecordAlternative {
    static constexpr int dimensione = 27;

    std::string_view chiave;
    std::string_view alternative; // separated by blanks
};

// Two alternatives with a meaning of their own.
inline constexpr std::string_view ogniLettera = "tutto";
inline constexpr std::string_view nessunaLettera = "\x01";

class TabellaCorrezioni {
public:
    TabellaCorrezioni(TipoTabella tipo, std::string contenuto) : tipo_(tipo), contenuto_(std::move(contenuto))
    {
    }

    TipoTabella Tipo() const { return tipo_; }

    // Empty when there are none.
    std::string CercaCarattere(char carattere) const;
    std::string CercaCoppia(std::string_view coppia) const;

private:
    RecordAlternative Record(int numero) const;

    TipoTabella tipo_;
    std::string contenuto_;
};

} // namespace zelto::corvant
