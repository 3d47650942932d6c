// Turns a UTF-8 source of data/ into the bytes that the programs read: code page 850 with CR LF line ends.
//
//     convert_data SOURCE TARGET [WIDTH]
//
// With a WIDTH every line is padded with blanks to that many bytes, which makes a file of fixed records.

#include "platform/code_page.h"

#include <fstream>
#include <iostream>

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::cerr << "usage: convert_data SOURCE TARGET [WIDTH]\n";
        return 2;
    }
    const std::size_t width = argc > 3 ? std::stoul(argv[3]) : 0;

    std::ifstream source(argv[1]);
    std::string converted;
    int lineNumber = 0;
    for (std::string line; std::getline(source, line);) {
        ++lineNumber;
        auto bytes = zelto::platform::FromUtf8(line);
        if (!bytes || (width != 0 && bytes->size() > width)) {
            std::cerr << argv[1] << ':' << lineNumber << ": "
                      << (bytes ? "longer than a record" : "a character is not in code page 850") << '\n';
            return 1;
        }
        if (width != 0)
            bytes->resize(width, ' ');
        converted += *bytes + "\r\n";
    }

    std::ofstream target(argv[2], std::ios::binary);
    target << converted << std::flush;
    return source.eof() && target ? 0 : 1;
}
