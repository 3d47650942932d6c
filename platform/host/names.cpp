/*
 * Gives host files their 8.3 names and compares such names with wildcard patterns. Two tables
 * built at compile time tell the upper case of a byte and whether an 8.3 name may hold it.
 * OwnShortName keeps a host name whose upper case already fits, while Alias builds a shortened
 * name with a hash. For searches, InColumns spreads names and patterns over the same fixed
 * columns, so that Matches can go byte by byte.
 */
#include "platform/host/names.h"

#include "platform/code_page.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace zelto::platform::host {
namespace {

constexpr std::size_t baseWidth = 8;
constexpr std::size_t extensionWidth = 3;
constexpr std::size_t aliasPrefixWidth = 3;
constexpr std::size_t aliasHashWidth = 4;

// Latin-1 has its capitals 20h below the small letters: é (U+00E9) becomes É (U+00C9). ß and ÿ
// have no capital there and stay as they are, and ÷ is a sign in the midst of the letters.
constexpr auto upperCases = [] {
    std::array<char, 256> table{};
    for (std::size_t byte = 0; byte < table.size(); ++byte) {
        const char32_t character = byte < 0x80 ? static_cast<char32_t>(byte) : upperHalf[byte - 0x80];
        const bool lower = (character >= U'a' && character <= U'z') ||
                           (character >= U'à' && character <= U'þ' && character != U'÷');
        table[byte] = lower ? *ToByte(character - 0x20) : static_cast<char>(byte);
    }
    return table;
}();

// Beginning at "!" rules out the control characters and the blank. Since the dot is out too, a
// name with two dots fails: A.B.C would have the extension "B.C".
constexpr auto shortNameBytes = [] {
    std::array<bool, 256> table{};
    std::fill(table.begin() + '!', table.end(), true);
    for (const unsigned char byte : "\"*+,./:;<=>?[\\]|\x7F≡\u00A0"_it)
        table[byte] = false;
    return table;
}();

bool FitsShortName(unsigned char byte)
{
    return shortNameBytes[byte];
}

struct Parts {
    std::string_view base;
    std::string_view extension;
};

Parts SplitAt(std::string_view name, std::size_t dot)
{
    if (dot == std::string_view::npos)
        return {name, {}};
    return {name.substr(0, dot), name.substr(dot + 1)};
}

// For blanks alone the search gives npos, and npos + 1 wraps to 0, which leaves an empty text.
std::string_view WithoutPadding(std::string_view text)
{
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

std::string Joined(std::string base, std::string_view extension)
{
    if (!extension.empty())
        base.append(".").append(extension);
    return base;
}

// The first characters of a host text that a short name may hold.
std::string Abridged(std::string_view utf8, std::size_t width)
{
    // Characters that do not fit are skipped and take up no width, so "a b c" gives ABC for a
    // width of 3. Nothing may be left at all.
    std::string kept;
    while (!utf8.empty() && kept.size() < width) {
        const auto byte = ToByte(TakeCharacter(utf8));
        if (byte && FitsShortName(*byte))
            kept += UpperCase(*byte);
    }
    return kept;
}

std::string Hash(std::string_view hostName)
{
    constexpr std::string_view digits = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    // The largest prime that four digits hold, and a factor with which names that differ only in a number
    // of five figures, as a camera or a scanner makes them, never collide.
    constexpr std::uint32_t modulus = 1'679'609;
    constexpr std::uint32_t factor = 133;

    // The product stays below 224 million, so 32 bits hold it.
    std::uint32_t hash = 0;
    for (const unsigned char byte : hostName)
        hash = (hash * factor + byte) % modulus;

    // The lowest digit comes first, and zeros fill up the four: "A" hashes to 65, which is 1 * 36
    // + 29 and gives T100.
    std::string text;
    for (; text.size() < aliasHashWidth; hash /= digits.size())
        text += digits[hash % digits.size()];
    return text;
}

std::string Column(std::string_view part, std::size_t width)
{
    const std::size_t star = part.find('*');
    std::string column(part.substr(0, star));
    column.resize(width, star == std::string_view::npos ? ' ' : '?');
    return column;
}

} // namespace

char UpperCase(char byte)
{
    return upperCases[static_cast<unsigned char>(byte)];
}

std::string UpperCase(std::string_view name)
{
    std::string upper(name);
    for (char& byte : upper)
        byte = UpperCase(byte);
    return upper;
}

// An extension makes no difference: NUL.TXT is still the device. COM0 is an ordinary name.
bool IsDevice(std::string_view name)
{
    const std::string_view base = WithoutPadding(name.substr(0, name.find('.')));
    if (base.size() == 4 && (base.starts_with("COM") || base.starts_with("LPT")))
        return base[3] >= '1' && base[3] <= '9';
    return base == "CON" || base == "NUL" || base == "PRN" || base == "AUX" || base == "CLOCK$";
}

// Lower case would slip through, because the table accepts it and the device names would not be
// recognised.
bool IsShortName(std::string_view name)
{
    const auto [base, extension] = SplitAt(name, name.find('.'));
    return !base.empty() && base.size() <= baseWidth && extension.size() <= extensionWidth &&
           !name.ends_with('.') && std::ranges::all_of(base, FitsShortName) &&
           std::ranges::all_of(extension, FitsShortName) && !IsDevice(name);
}

// Goes by the shape alone: LET~1A2B has its tilde at 8 - 4 - 1 = 3. A host file may really be
// called that.
bool LooksLikeAlias(std::string_view name)
{
    const std::string_view base = name.substr(0, name.find('.'));
    return IsShortName(name) && base.size() > aliasHashWidth && base[base.size() - aliasHashWidth - 1] == '~';
}

std::optional<std::string> OwnShortName(std::string_view hostName)
{
    const std::string name = UpperCase(FromUtf8(hostName).value_or(""));
    return IsShortName(name) ? std::optional(name) : std::nullopt;
}

std::string Alias(std::string_view hostName)
{
    // The dot that hides a file does not begin its extension.
    const std::string_view name = hostName.substr(hostName.starts_with('.') ? 1 : 0);
    // The last dot counts here, not the first as in IsShortName: "foto.old.jpeg" becomes
    // FOT~xxxx.JPE. Three characters, the tilde and four digits just fill the base.
    const auto [base, extension] = SplitAt(name, name.rfind('.'));
    return Joined(Abridged(base, aliasPrefixWidth).append("~").append(Hash(hostName)),
                  Abridged(extension, extensionWidth));
}

bool HasWildcards(std::string_view name)
{
    return name.find_first_of("*?") != std::string_view::npos;
}

std::string InColumns(std::string_view name)
{
    const auto [base, extension] = SplitAt(name, name.find('.'));
    return Column(base, baseWidth).append(Column(extension, extensionWidth));
}

// Needs at least the eight columns of the base, since substr throws when it starts past the end.
std::string FromColumns(std::string_view columns)
{
    return Joined(std::string(WithoutPadding(columns.substr(0, baseWidth))),
                  WithoutPadding(columns.substr(baseWidth)));
}

bool Matches(std::string_view name, std::string_view pattern)
{
    return std::ranges::equal(name, pattern,
                              [](char got, char wanted) { return wanted == '?' || wanted == got; });
}

} // namespace zelto::platform::host
