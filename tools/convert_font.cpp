// Turns 8 x 16 console fonts into the source of platform::FontPattern.
//
//     convert_font FONT.psf SPARE.psf TARGET.cpp
//
// The spare font lends the double lines and the pictures of the control bytes. Both are in the first PSF
// format: a header, the patterns, then the characters that each one shows.

#include "platform/code_page.h"

#include <cstdint>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <vector>

namespace {

using Pattern = std::array<std::uint8_t, 16>;
using Font = std::map<char32_t, Pattern>;

int ReadWord(std::istream& file)
{
    const int low = file.get();
    return low | file.get() << 8;
}

// Empty if the file is anything else.
Font ReadFont(const char* path)
{
    constexpr int signature = 0x0436;
    constexpr int has512Patterns = 1;
    constexpr int endOfCharacters = 0xFFFF;

    std::ifstream file(path, std::ios::binary);
    if (ReadWord(file) != signature)
        return {};
    std::vector<Pattern> patterns((file.get() & has512Patterns) != 0 ? 512 : 256);
    if (file.get() != std::tuple_size_v<Pattern>)
        return {};
    for (Pattern& pattern : patterns)
        file.read(reinterpret_cast<char*>(pattern.data()), pattern.size());

    Font font;
    for (const Pattern& pattern : patterns) {
        for (int character = ReadWord(file); file && character != endOfCharacters; character = ReadWord(file))
            font.emplace(character, pattern);
    }
    return file ? font : Font{};
}

void DrawMissingBlocks(Font& font)
{
    for (std::size_t row = 0; row < std::tuple_size_v<Pattern>; ++row) {
        font[U'▀'][row] = row < 8 ? 0xFF : 0x00;
        font[U'▄'][row] = row < 8 ? 0x00 : 0xFF;
        font[U'▓'][row] = row % 2 == 0 ? 0xDD : 0x77;
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::cerr << "usage: convert_font FONT.psf SPARE.psf TARGET.cpp\n";
        return 2;
    }
    Font font = ReadFont(argv[1]);
    DrawMissingBlocks(font);
    // It shows double lines as single ones.
    font.erase(font.lower_bound(U'═'), font.upper_bound(U'╬'));
    font.merge(ReadFont(argv[2]));
    font.emplace(U'►', font[U'▶']);
    font.emplace(U'◄', font[U'◀']);

    std::ostringstream rows;
    for (int code = 0; code < 256; ++code) {
        const auto found = font.find(zelto::platform::Glyph(static_cast<char>(code)));
        if (found == font.end()) {
            std::cerr << argv[1] << ": no 8 x 16 pattern for character " << code << '\n';
            return 1;
        }
        rows << "        {";
        for (const int dots : found->second)
            rows << dots << ',';
        rows << "},\n";
    }

    std::ofstream target(argv[3]);
    target << "// Written by convert_font.\n"
              "#include \"platform/screen.h\"\n\n"
              "const std::array<std::uint8_t, 16>& zelto::platform::FontPattern(char character)\n{\n"
              "    static constexpr std::array<std::array<std::uint8_t, 16>, 256> patterns{{\n"
           << rows.str() << "    }};\n    return patterns[static_cast<unsigned char>(character)];\n}\n"
           << std::flush;
    return target ? 0 : 1;
}
