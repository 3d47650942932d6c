// Makes the spelling dictionary PAROLE.DAT from the packaged Italian word lists and from our own, and
// FREQUENZ.DAT, how often Italian prose uses each of its words.
//
//     make_dictionary it_IT.dic it_IT.aff italian own_words.txt TARGET FREQUENCIES PROSE...
//
// A PROSE whose name ends in ".roff" is read as manual pages.

#include "corvant/lexicon/frequencies.h"
#include "corvant/lexicon/lookup.h"
#include "lib/text/accents.h"
#include "lib/text/strings.h"
#include "tools/dictionary/manual_pages.h"
#include "tools/dictionary/stems.h"

#include <fstream>
#include <iostream>
#include <map>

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

// The prose writes an accent as an apostrophe, as in "perche'"; an elided word stands by itself.
std::map<std::string, int> CountWords(const std::vector<const char*>& prose,
                                      const corvant::FileParole& dictionary)
{
    std::map<std::string, int> counts;
    const auto count = [&](std::string& word) {
        std::string form = corvant::FormaNormale(word);
        // An apostrophe stands for either accent: "ne'" is "né".
        if (form.ends_with("è"_it) && !corvant::ParolaNota(dictionary, form))
            form.back() = "é"_car;
        if (!form.empty() && corvant::ParolaNota(dictionary, form))
            ++counts[form];
        word.clear();
    };
    for (const char* path : prose) {
        const bool manualPages = std::string_view(path).ends_with(".roff");
        std::string word;
        for (const std::string& line : ReadLines(path)) {
            for (const char character : (manualPages ? ManualPageText(line) : line) + ' ') {
                if (LetteraAscii(character) || SenzaAccento(character)) {
                    word += character;
                } else if (character == '\'' && !word.empty()) {
                    word += character;
                    count(word);
                } else if (!word.empty()) {
                    count(word);
                }
            }
        }
    }
    return counts;
}

struct Arguments {
    const char* entries;
    const char* affixes;
    const char* words;
    const char* ownWords;
    const char* target;
    const char* frequencies;
    std::vector<const char*> prose;
};

void Write(const char* path, std::string_view content)
{
    std::ofstream target(path, std::ios::binary);
    if (!(target << content << std::flush))
        throw std::runtime_error(std::string("cannot write ") + path);
}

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

    Write(arguments.target, stems.File().Contenuto());
    Write(arguments.frequencies,
          corvant::FrequenzeParole::Codifica(CountWords(arguments.prose, stems.File())));
}

} // namespace
} // namespace zelto::tools

int main(int argc, char** argv)
{
    if (argc < 8) {
        std::cerr
            << "usage: make_dictionary it_IT.dic it_IT.aff italian own_words.txt TARGET FREQUENCIES PROSE...\n";
        return 2;
    }
    try {
        zelto::tools::MakeDictionary(
            {argv[1], argv[2], argv[3], argv[4], argv[5], argv[6], {argv + 7, argv + argc}});
    } catch (const std::exception& error) {
        std::cerr << "make_dictionary: " << error.what() << '\n';
        return 1;
    }
}
