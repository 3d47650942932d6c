// Writes the help files of the character table, ASCII1.HLP to ASCII255.HLP, from the names of the characters.
//
//     describe_characters CARAT.DAT FOLDER

#include "platform/code_page.h"

#include <fstream>
#include <iostream>

namespace {

using namespace zelto;

// The character itself is never written: some would divide the help, and many cannot be spoken.
std::string Description(int code, std::string name)
{
    name.erase(name.find_last_not_of(" \r") + 1);
    if (code >= 'A' && code <= 'Z')
        name += " maiùscola"_it;
    else if (code >= 'a' && code <= 'z')
        name += " minùscola"_it;

    std::string text = "Caràttere: "_it + name + ".\r\nIl suo còdice è "_it + std::to_string(code) + ".\r\n";
    if (code < ' ')
        text += "Serve a comandare schermi e stampanti, e di norma non si scrive.\r\n";
    return text + "Per scègliere questo caràttere, premi Invìo nella tabella.\r\n"_it;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: describe_characters CARAT.DAT FOLDER\n";
        return 2;
    }

    std::ifstream names(argv[1], std::ios::binary);
    for (int code = 1; code <= 255; ++code) {
        std::string name;
        std::ofstream help(std::string(argv[2]) + "/ASCII" + std::to_string(code) + ".HLP", std::ios::binary);
        if (!std::getline(names, name) || !(help << Description(code, name) << std::flush)) {
            std::cerr << "describe_characters: character " << code
                      << " has no name, or its help was not written\n";
            return 1;
        }
    }
    return 0;
}
