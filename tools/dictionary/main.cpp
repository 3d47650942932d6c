// Makes the spelling dictionary PAROLE.DAT from the packaged Italian word lists and from our own.
//
//     make_dictionary it_IT.dic it_IT.aff italian own_words.txt TARGET

#include "lib/text/strings.h"
#include "tools/dictionary/stems.h"

#include <fstream>
#include <iostream>

namespace zelto::tools {
namespace {

// In code page 850. A line that it cannot hold is of no use to the checker.
std::vector<std::string> ReadLines(const char* path)
{
    std::ifstream file(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) {
        if (const auto converted = platform::FromUtf8(line);
            converted && !line.empty() && line.front() != '#')
            lines.push_back(*converted);
    }
    if (lines.empty())
        throw std::runtime_error(std::string("no words in ") + path);
    return lines;
}

void ApplyOwnWords(Stems& stems, Vocabulary& vocabulary, const std::vector<std::string>& lines)
{
    for (const std::string& line : lines) {
        const std::string_view code = PrimaDi(line, ' ');
        for (const std::string& word : Dividi(Dopo(line, ' '), ' ')) {
            if (code == "-")
                vocabulary.Ban(word);
            else
                stems.Add({word, static_cast<corvant::Paradigma>(ValoreNumerico(code))});
        }
    }
}

struct Arguments {
    const char* entries;
    const char* affixes;
    const char* words;
    const char* ownWords;
    const char* target;
};

void MakeDictionary(const Arguments& arguments)
{
    const std::vector<std::string> entries = ReadLines(arguments.entries);
    const Affixes affixes(ReadLines(arguments.affixes));
    Vocabulary vocabulary;
    Stems stems;
    ApplyOwnWords(stems, vocabulary, ReadLines(arguments.ownWords));
    for (const std::string& entry : entries)
        vocabulary.AddEntry(entry, affixes);
    for (const std::string& word : ReadLines(arguments.words))
        vocabulary.Add(word);

    stems.InferVerbs(vocabulary);

    // A paradigm brings its pronouns along; a verb that got none, such as "fare", needs them spelt out.
    for (const std::string& entry : entries) {
        if (!stems.Accepts(PrimaDi(entry, '/')))
            vocabulary.AddEntry(entry, affixes, true);
    }
    stems.InferOthers(vocabulary);
    if (const std::vector<std::string> rejected = stems.StoreRest(vocabulary); !rejected.empty())
        throw std::runtime_error("the dictionary rejects " + platform::ToUtf8(rejected.front()));
    stems.StoreAccented(vocabulary);

    std::ofstream target(arguments.target, std::ios::binary);
    if (!(target << stems.File().Contenuto() << std::flush))
        throw std::runtime_error(std::string("cannot write ") + arguments.target);
}

} // namespace
} // namespace zelto::tools

int main(int argc, char** argv)
{
    if (argc != 6) {
        std::cerr << "usage: make_dictionary it_IT.dic it_IT.aff italian own_words.txt TARGET\n";
        return 2;
    }
    try {
        zelto::tools::MakeDictionary({argv[1], argv[2], argv[3], argv[4], argv[5]});
    } catch (const std::exception& error) {
        std::cerr << "make_dictionary: " << error.what() << '\n';
        return 1;
    }
}
