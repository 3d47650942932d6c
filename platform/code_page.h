// Code page 850, the character set of every text in the system.
//
// A text is a std::string of its bytes. Sources are UTF-8, and "perché"_it is converted while compiling.
// Two kinds of sign stand for bytes that cannot be seen, here and in data/:
//     ≡            the speech mark F0h
//     ␀ ␁ ... ␟    the control bytes 00h to 1Fh
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zelto::platform {

inline constexpr std::u32string_view upperHalf = //
    U"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜø£Ø×ƒ"
    U"áíóúñÑªº¿®¬½¼¡«»░▒▓│┤ÁÂÀ©╣║╗╝¢¥┐"
    U"└┴┬├─┼ãÃ╚╔╩╦╠═╬¤ðÐÊËÈıÍÎÏ┘┌█▄¦Ì▀"
    U"ÓßÔÒõÕµþÞÚÛÙýÝ¯´≡±‗¾¶§÷¸°¨·¹³²■\u00A0";

// The byte for a character, if the code page has one.
constexpr std::optional<char> ToByte(char32_t character)
{
    if (character < 0x80)
        return static_cast<char>(character);
    if (character >= U'␀' && character <= U'␟')
        return static_cast<char>(character - U'␀');
    const std::size_t index = upperHalf.find(character);
    if (index == std::u32string_view::npos)
        return std::nullopt;
    return static_cast<char>(0x80 + index);
}

// Takes the first character off a UTF-8 text that is not empty. Malformed bytes give U+FFFD.
constexpr char32_t TakeCharacter(std::string_view& utf8)
{
    const auto lead = static_cast<unsigned char>(utf8.front());
    utf8.remove_prefix(1);
    if (lead < 0x80)
        return lead;
    if (lead < 0xC2)
        return U'\uFFFD';

    int following = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    char32_t character = lead & (0x3F >> following);
    for (; following > 0; --following) {
        if (utf8.empty() || (utf8.front() & 0xC0) != 0x80)
            return U'\uFFFD';
        character = character << 6 | (utf8.front() & 0x3F);
        utf8.remove_prefix(1);
    }
    return character;
}

// Nothing when a character has no place in the code page.
std::optional<std::string> FromUtf8(std::string_view utf8);

// The reverse of FromUtf8: control bytes become their signs.
std::string ToUtf8(std::string_view text);

// What a screen cell holding this byte shows: control bytes have pictures of their own.
char32_t Glyph(char byte);

void AppendUtf8(std::string& utf8, char32_t character);

// A literal after its conversion; N is its size in UTF-8, which is never less.
template <std::size_t N>
struct ConvertedLiteral {
    std::array<char, N> bytes{};
    std::size_t size = 0;

    consteval ConvertedLiteral(const char (&source)[N])
    {
        // value() is what stops the build on a character outside the code page.
        for (std::string_view rest(source, N - 1); !rest.empty();)
            bytes[size++] = ToByte(TakeCharacter(rest)).value();
    }
};

} // namespace zelto::platform

namespace zelto {

// What "..."_it gives: a view of static bytes that also passes for a std::string.
struct Literal : std::string_view {
    operator std::string() const { return {data(), size()}; }
};

// The conversion is done by the template's argument. As consteval, this would crash clang 16.
template <platform::ConvertedLiteral literal>
constexpr Literal operator""_it()
{
    return {{literal.bytes.data(), literal.size}};
}

// One character: 'è' is written "è"_car.
template <platform::ConvertedLiteral literal>
consteval char operator""_car()
{
    static_assert(literal.size == 1);
    return literal.bytes[0];
}

// Texts join with + whether they are strings, views or literals.
std::string operator+(std::string_view left, std::string_view right);
std::string operator+(std::string_view left, char right);
std::string operator+(char left, std::string_view right);

} // namespace zelto
