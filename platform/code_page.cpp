/*
 * Converts texts between UTF-8 and the code page, character by character, and joins texts for the
 * + operators. FromUtf8 gives up on the first character without a byte, whereas ToUtf8 has a sign
 * for every byte.
 */
#include "platform/code_page.h"

namespace zelto::platform {

std::optional<std::string> FromUtf8(std::string_view utf8)
{
    std::string text;
    while (!utf8.empty()) {
        const auto byte = ToByte(TakeCharacter(utf8));
        if (!byte)
            return std::nullopt;
        text += *byte;
    }
    return text;
}

std::string ToUtf8(std::string_view text)
{
    std::string utf8;
    // Byte 0Ah becomes ␊, 41h stays A, and 85h takes entry 5 of the upper half, à.
    for (const unsigned char byte : text)
        AppendUtf8(utf8, byte < ' ' ? U'␀' + byte : byte < 0x80 ? byte : upperHalf[byte - 0x80]);
    return utf8;
}

char32_t Glyph(char byte)
{
    constexpr std::u32string_view controlPictures = U" ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼";
    const auto code = static_cast<unsigned char>(byte);
    if (code < ' ')
        return controlPictures[code];
    if (code == 0x7F)
        return U'⌂';
    if (byte == "≡"_car)
        return U'-'; // the code page's soft hyphen, which a terminal would not draw
    return code < 0x80 ? code : upperHalf[code - 0x80];
}

void AppendUtf8(std::string& utf8, char32_t character)
{
    constexpr std::array<char32_t, 4> leadBits{0x00, 0xC0, 0xE0, 0xF0};
    const int following = character < 0x80 ? 0 : character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
    // The lead byte takes the top bits and the loop adds six at a time: è, U+00E8, has one
    // following byte and gives C3h A8h. For ASCII the shift starts at -6, so the loop is skipped.
    utf8 += static_cast<char>(leadBits[following] | character >> (6 * following));
    for (int shift = 6 * (following - 1); shift >= 0; shift -= 6)
        utf8 += static_cast<char>(0x80 | (character >> shift & 0x3F));
}

} // namespace zelto::platform

namespace zelto {

std::string operator+(std::string_view left, std::string_view right)
{
    std::string joined;
    joined.reserve(left.size() + right.size());
    joined.append(left).append(right);
    return joined;
}

std::string operator+(std::string_view left, char right)
{
    return left + std::string_view(&right, 1);
}

std::string operator+(char left, std::string_view right)
{
    return std::string_view(&left, 1) + right;
}

} // namespace zelto
