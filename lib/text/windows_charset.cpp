#include "lib/text/windows_charset.h"

#include "lib/text/attributes.h"
#include "lib/text/strings.h"

namespace zelto {
namespace {

// clang-format off
constexpr std::array<std::string_view, 128> metaAlta{
    ""_it,     ""_it,     ","_it,    "ƒ"_it,    ",,"_it,   "..."_it,  "┼"_it,    "┼"_it,    // 80h
    "^"_it,    "%."_it,   "S"_it,    "<"_it,    "OE"_it,   ""_it,     ""_it,     ""_it,     // 88h
    ""_it,     "'"_it,    "'"_it,    "\""_it,   "\""_it,   ""_it,     "─"_it,    "──"_it,   // 90h
    "~"_it,    "TM"_it,   "s"_it,    ">"_it,    "oe"_it,   ""_it,     ""_it,     "Y"_it,    // 98h
    ""_it,     "¡"_it,    "c"_it,    "£"_it,    ""_it,     "Ø"_it,    "|"_it,    "␕"_it,    // A0h
    ""_it,     "C"_it,    "'"_it,    "«"_it,    "¬"_it,    "-"_it,    "R"_it,    "─"_it,    // A8h
    "°"_it,    "±"_it,    "²"_it,    "3"_it,    "`"_it,    "µ"_it,    "␔"_it,    "¨"_it,    // B0h
    ","_it,    "1"_it,    "°"_it,    "»"_it,    "¼"_it,    "½"_it,    "3/4"_it,  "¿"_it,    // B8h
    "A'"_it,   "A'"_it,   "A"_it,    "A"_it,    "Ä"_it,    "Å"_it,    "Æ"_it,    "Ç"_it,    // C0h
    "E'"_it,   "E'"_it,   "E"_it,    "E"_it,    "I'"_it,   "I'"_it,   "I"_it,    "I"_it,    // C8h
    "ED"_it,   "Ñ"_it,    "O'"_it,   "O'"_it,   "O"_it,    "O"_it,    "Ö"_it,    "x"_it,    // D0h
    "Ý"_it,    "U'"_it,   "U'"_it,   "U"_it,    "Ü"_it,    "Y"_it,    "P"_it,    "ß"_it,    // D8h
    "à"_it,    "á"_it,    "â"_it,    "a"_it,    "ä"_it,    "å"_it,    "æ"_it,    "ç"_it,    // E0h
    "è"_it,    "é"_it,    "e"_it,    "ë"_it,    "ì"_it,    "í"_it,    "î"_it,    "ï"_it,    // E8h
    ""_it,     "ñ"_it,    "ò"_it,    "ó"_it,    "ô"_it,    "o"_it,    "ö"_it,    "÷"_it,    // F0h
    "Ý"_it,    "ù"_it,    "ú"_it,    "û"_it,    "ü"_it,    "y"_it,    "p"_it,    "y"_it,    // F8h
};
// clang-format on

// Word's own meanings for four control bytes; every other byte of the lower half is itself.
constexpr auto metaBassa = [] {
    std::array<char, 128> tabella{};
    for (int byte = 0; byte < 128; ++byte)
        tabella[byte] = static_cast<char>(byte);
    tabella[0x02] = codiceTesto::nota;
    tabella[0x07] = '\n'; // the end of a table cell
    tabella[0x0E] = '\f'; // a column break
    tabella[0x1E] = '-';  // a hyphen that does not break
    return tabella;
}();

constexpr std::string_view segniDos = "␕àáèéìíòóùú\u00A0£°"_it;
constexpr std::string_view segniAnsi = "\xA7\xE0\xE1\xE8\xE9\xEC\xED\xF2\xF3\xF9\xFA \xA3\xB0";
static_assert(segniDos.size() == segniAnsi.size());

} // namespace

std::string_view ConvertiCarattereAnsi(char carattere)
{
    const int byte = Codice(carattere);
    return byte < 0x80 ? std::string_view(&metaBassa[byte], 1) : metaAlta[byte - 0x80];
}

std::string ConvertiDosAnsi(std::string_view testo)
{
    std::string risultato(testo);
    for (char& carattere : risultato) {
        if (const auto posto = segniDos.find(carattere); posto != std::string_view::npos)
            carattere = segniAnsi[posto];
    }
    return risultato;
}

} // namespace zelto
