/*
 * Turns UTF-8 text into words and asks hunspell about them. Words are kept in code page 850, one
 * byte a letter, and become UTF-8 only on their way into hunspell's input file. Sift and Suggest
 * each write their words to the one scratch file and then run hunspell on it, so Run answers for
 * whatever Give wrote last.
 */
#include "bench/corvant/italian.h"

#include "lib/text/accents.h"
#include "lib/text/strings.h"
#include "platform/code_page.h"

#include <set>

namespace zelto::bench {
namespace {

bool IsLetter(char byte)
{
    return LetteraAscii(byte) || SenzaAccento(byte) || byte == "È"_car;
}

} // namespace

std::string Output(const std::vector<std::string>& command)
{
    test::HostProcess process(command, {"LC_ALL=C.UTF-8"});
    if (process.Finish(std::chrono::minutes(10)) != 0)
        throw std::runtime_error(command.front() + " failed: " + process.Errors());
    return process.Output();
}

Words ProseWords(std::string_view utf8)
{
    std::string text;
    for (std::string_view rest = utf8; !rest.empty();) {
        const char32_t character = platform::TakeCharacter(rest);
        // A character that the code page lacks becomes a blank, and so parts the word that held
        // it.
        const char byte = character == U'’' ? '\'' : platform::ToByte(character).value_or(' ');
        text += IsLetter(byte) || byte == '\'' ? byte : ' ';
    }
    Words words = Dividi(RiduciSpazi(text), ' ');
    std::erase_if(words, [](const std::string& word) { return word.front() == '\'' || word.back() == '\''; });
    return words;
}

std::string Neighbours(char letter)
{
    constexpr std::array<std::string_view, 5> rows{"", "qwertyuiopè"_it, "asdfghjklòàù"_it, "zxcvbnm", ""};
    for (std::size_t row = 1; row + 1 < rows.size(); ++row) {
        // For a letter not in the row, npos is -1 as an int and key is 0. For 's' key is 2, which
        // gives 'a' and 'd' beside it, "we" above and "zx" below.
        if (const int key = static_cast<int>(rows[row].find(letter)) + 1; key > 0) {
            return Tratto(rows[row], key - 1, key - 1) + Tratto(rows[row], key + 1, key + 1) +
                   Tratto(rows[row - 1], key, key + 1) + Tratto(rows[row + 1], key - 1, key);
        }
    }
    return {letter};
}

void Reference::Give(const Words& words) const
{
    std::string lines;
    for (const std::string& word : words)
        lines += platform::ToUtf8(word) + '\n';
    test::WriteHostFile(input_, lines);
}

Words Reference::Run(const std::string& option) const
{
    Words lines = Dividi(Output({"hunspell", "-d", "it_IT", "-i", "UTF-8", option, input_}), '\n');
    for (std::string& line : lines)
        line = platform::FromUtf8(line).value_or("");
    return lines;
}

Words Reference::Sift(Words words, bool accepted) const
{
    Give(words);
    // With -L hunspell prints the whole line that holds a misspelt word, so a word with an
    // apostrophe comes back uncut.
    const Words lines = Run("-L");
    const std::set<std::string> rejected(lines.begin(), lines.end());
    std::erase_if(words, [&](const std::string& word) { return rejected.contains(word) == accepted; });
    return words;
}

std::map<std::string, std::string> Reference::Suggest(const Words& words) const
{
    Give(words);
    std::map<std::string, std::string> suggestions;
    for (const std::string& line : Run("-a")) {
        // "& csa 2 0: casa, cosa" gives "csa" and "casa". A '#' line is a word without
        // suggestions; it gets an entry too, so being in the map means being rejected.
        if (line.starts_with('&') || line.starts_with('#'))
            suggestions.emplace(PrimaDi(Dopo(line, ' '), ' '), Rifila(PrimaDi(Dopo(line, ':'), ',')));
    }
    return suggestions;
}

} // namespace zelto::bench
