#include "tools/dictionary/manual_pages.h"

#include <algorithm>
#include <array>

namespace zelto::tools {
namespace {

// The requests whose arguments are shown: the headings, and the words set in another font.
bool ShowsItsWords(std::string_view request)
{
    constexpr std::array<std::string_view, 12> shown{"SH", "SS", "B",  "I",  "SM", "SB",
                                                     "BI", "BR", "IB", "IR", "RB", "RI"};
    return std::ranges::find(shown, request) != shown.end();
}

// The name after an escape such as \( or \*: two characters after "(", up to "]" after "[", else one.
std::size_t NameLength(std::string_view rest)
{
    if (rest.starts_with('('))
        return std::min<std::size_t>(3, rest.size());
    if (rest.starts_with('[')) {
        const std::size_t end = rest.find(']');
        return end == std::string_view::npos ? rest.size() : end + 1;
    }
    return std::min<std::size_t>(1, rest.size());
}

// An argument in quotes, as in \h'-1m'.
std::size_t QuotedLength(std::string_view rest)
{
    if (!rest.starts_with('\''))
        return NameLength(rest);
    const std::size_t end = rest.find('\'', 1);
    return end == std::string_view::npos ? rest.size() : end + 1;
}

// A size such as \s-1, \s0 or \s(12.
std::size_t SizeLength(std::string_view rest)
{
    const std::size_t sign = rest.starts_with('+') || rest.starts_with('-') ? 1 : 0;
    if (rest.substr(sign).starts_with('(') || rest.substr(sign).starts_with('['))
        return sign + NameLength(rest.substr(sign));
    return std::min<std::size_t>(sign + 1, rest.size());
}

struct Escape {
    std::string_view shown; // in place of the escape
    std::size_t length = 0; // after the backslash
};

Escape ReadEscape(std::string_view rest)
{
    const std::string_view name = rest.substr(0, NameLength(rest));
    switch (rest.front()) {
    case '-':
        return {"-", 1};
    case '&': // of no width: they may stand inside a word
    case ',':
    case '/':
    case '^':
    case '|':
    case '%':
    case ')':
        return {"", 1};
    case 'f': // a font, which joins the words it touches
    case 'F':
        return {"", 1 + NameLength(rest.substr(1))};
    case '(':
    case '[':
        return {name == "(aq" || name == "[aq]" || name == "(cq" || name == "[cq]" ? "'" : " ", name.size()};
    case '*':
    case 'n':
    case 'k':
        return {" ", 1 + NameLength(rest.substr(1))};
    case 's':
        return {"", 1 + SizeLength(rest.substr(1))};
    case 'h':
    case 'v':
    case 'w':
    case 'o':
    case 'b':
    case 'l':
    case 'L':
    case 'D':
    case 'X':
    case 'Z':
        return {" ", 1 + QuotedLength(rest.substr(1))};
    default:
        return {" ", 1};
    }
}

} // namespace

std::string ManualPageText(std::string_view line)
{
    if (line.starts_with('.') || line.starts_with('\'')) {
        const std::size_t start = line.find_first_not_of(" \t", 1);
        const std::size_t end = line.find_first_of(" \t", start);
        if (start == std::string_view::npos || end == std::string_view::npos ||
            !ShowsItsWords(line.substr(start, end - start)))
            return {};
        line.remove_prefix(end);
    }
    std::string text;
    while (!line.empty()) {
        const char character = line.front();
        line.remove_prefix(1);
        if (character != '\\' || line.empty()) {
            text += character == '"' ? ' ' : character;
        } else if (line.front() == '"') { // a comment, to the end of the line
            break;
        } else {
            const Escape escape = ReadEscape(line);
            text += escape.shown;
            line.remove_prefix(escape.length);
        }
    }
    return text;
}

} // namespace zelto::tools
