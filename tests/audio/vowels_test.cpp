// Every word of our texts, through voice_phonemes: the open or closed vowel that espeak-ng gives its stress
// is the one of our table, and, in the table or not, one that the Italian lexicon of festlex-ifd gives it,
// but for the words on which the lexicon is known to be wrong.
#include "platform/code_page.h"
#include "tests/support/host.h"

#include <cstdio>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include <gmock/gmock.h>

namespace zelto::test {
namespace {

namespace fs = std::filesystem;

const fs::path source = ZELTO_SOURCE_DIR;
const fs::path lexicon = "/usr/share/festival/dicts/ifd/lex.out";

std::string ReadWhole(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

std::u32string Decoded(std::string_view utf8)
{
    std::u32string text;
    while (!utf8.empty())
        text += platform::TakeCharacter(utf8);
    return text;
}

std::string Encoded(std::u32string_view text)
{
    std::string utf8;
    for (const char32_t character : text)
        platform::AppendUtf8(utf8, character);
    return utf8;
}

// The letters of Italian words, and of the foreign ones that our texts respell.
bool IsLetter(char32_t c)
{
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') ||
           (c >= 0xC0 && c <= 0xFF && c != 0xD7 && c != 0xF7);
}

char32_t Lower(char32_t c)
{
    return (c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7) ? c + 32 : c;
}

constexpr std::u32string_view accented = U"àèéìíòóùú";

// A word in lower case without accents, as the table and the lexicon know it.
std::u32string Key(std::u32string word)
{
    constexpr std::u32string_view plain = U"aeeiioouu";
    for (char32_t& c : word)
        if (const std::size_t found = accented.find(Lower(c)); found != accented.npos)
            c = plain[found];
        else
            c = Lower(c);
    return word;
}

// What the user hears: the string literals of the code and the files of data/, with the marked foreign words
// left out, since they are said as the respellings that the code lists. The endings of the spelling checker
// and its tables of likely slips and abbreviations are looked up, never said.
std::vector<std::string> OurTexts()
{
    static const std::regex literal(R"re("((?:[^"\\\n]|\\.)*)")re");
    std::vector<std::string> texts;
    for (const char* folder : {"launcher", "lib", "vuvoved", "corvant", "farmoldi", "mussardi", "zavaro",
                               "tolverna", "redazi", "rezadiva", "players", "standins"})
        for (const auto& entry : fs::recursive_directory_iterator(source / folder)) {
            if ((entry.path().extension() != ".cpp" && entry.path().extension() != ".h") ||
                entry.path().parent_path() == source / "corvant/lexicon")
                continue;
            std::istringstream lines(ReadWhole(entry.path()));
            for (std::string line; std::getline(lines, line);) {
                const std::size_t code = line.find_first_not_of(' ');
                if (code == line.npos || line.compare(code, 2, "//") == 0 ||
                    line.compare(code, 1, "#") == 0 || line.find("static_assert") != line.npos)
                    continue;
                line = line.substr(0, line.find(" // "));
                for (std::sregex_iterator match(line.begin(), line.end(), literal);
                     match != std::sregex_iterator(); ++match)
                    texts.push_back(
                        std::regex_replace(match->str(1), std::regex(R"(\\(x[0-9A-Fa-f]+|.))"), " "));
            }
        }
    for (const auto& entry : fs::recursive_directory_iterator(source / "data"))
        if (entry.is_regular_file() && !std::set<fs::path>{"CMakeLists.txt", "ABBREVIA.DAT", "CORBRAIL.DAT",
                                                           "CORRSCAN.DAT", "CORRTAST.DAT"}
                                            .contains(entry.path().filename()))
            texts.push_back(ReadWhole(entry.path()));
    return texts;
}

// Each word once, in lower case, with its accents.
std::set<std::u32string> OurWords()
{
    std::set<std::u32string> words;
    for (const std::string& text : OurTexts()) {
        const std::u32string characters = Decoded(text);
        for (auto start = characters.begin(); start != characters.end();) {
            start = std::find_if(start, characters.end(), IsLetter);
            const bool marked = start != characters.begin() && start[-1] == U'≡';
            const auto end = std::find_if_not(start, characters.end(), IsLetter);
            // Elided, as in "dell'uso", it is said as one word with the next.
            const bool elided =
                end != characters.end() && *end == U'\'' && end + 1 != characters.end() && IsLetter(end[1]);
            // No word carries two accents: such a run is a set of letters that the code looks up.
            const bool letters = std::count_if(start, end, [](char32_t c) {
                                     return accented.find(Lower(c)) != accented.npos;
                                 }) > 1;
            if (!marked && !elided && !letters && start != end) {
                std::u32string word(start, end);
                std::ranges::transform(word, word.begin(), Lower);
                words.insert(word);
            }
            start = end;
        }
    }
    return words;
}

// Each word is followed by another, as in a sentence, where espeak-ng leaves the short ones unstressed.
constexpr std::string_view followedBy = " casa";

// The phonemes of the voice, word by word.
std::map<std::u32string, std::string> Heard(const std::set<std::u32string>& words)
{
    const ScratchFolder folder;
    {
        std::ofstream input(folder.Path() / "words");
        for (const std::u32string& word : words)
            input << Encoded(word) << followedBy << '\n';
    }
    const std::string command = ZELTO_VOICE_PHONEMES " < " + (folder.Path() / "words").string();
    std::map<std::u32string, std::string> heard;
    std::unique_ptr<FILE, int (*)(FILE*)> output(popen(command.c_str(), "r"), pclose);
    std::string all;
    for (std::array<char, 4096> buffer{}; output && std::fgets(buffer.data(), buffer.size(), output.get());)
        all += buffer.data();
    std::istringstream lines(all);
    for (std::string line; std::getline(lines, line);) {
        const std::size_t first = line.find('\t');
        const std::size_t second = line.find('\t', first + 1);
        heard[Decoded(line.substr(0, first - followedBy.size()))] = line.substr(second + 1);
    }
    return heard;
}

// The e or o that the phonemes of the word stress, one of e E o O, or 0 for another vowel or none: in Italian
// an unstressed e or o is always closed.
char StressedVowel(std::string_view phonemes)
{
    const std::size_t end = phonemes.find(' ');
    if (end == phonemes.npos || phonemes.find(' ', end + 1) != phonemes.npos)
        return 0; // spelt, or said as more than one word
    phonemes = phonemes.substr(0, end);
    std::size_t stress = phonemes.rfind('\'');
    if (stress == phonemes.npos)
        stress = phonemes.rfind(',');
    const std::size_t vowel = phonemes.find_first_of("aeEiIoOuU@", stress);
    return stress == phonemes.npos || vowel == phonemes.npos ||
                   std::string_view("eEoO").find(phonemes[vowel]) == std::string_view::npos
               ? 0
               : phonemes[vowel];
}

// The stressed e or o of each reading of each word of the lexicon, in espeak-ng's letters.
std::map<std::u32string, std::set<char>> Lexicon()
{
    static const std::regex entry(R"re(^\("([^"]+)" \S+ \((.*)\)\)$)re");
    static const std::regex stressed(R"re(\(\(([^()]*)\) 1\))re");
    static const std::regex vowel(R"re(\b([eEoO])1\b)re");
    std::map<std::u32string, std::set<char>> readings;
    std::istringstream lines(ReadWhole(lexicon));
    for (std::string line; std::getline(lines, line);) {
        std::smatch parts;
        std::smatch syllable;
        std::smatch found;
        if (!std::regex_match(line, parts, entry) ||
            !std::regex_search(parts[2].first, parts[2].second, syllable, stressed))
            continue;
        const std::string phonemes = syllable.str(1);
        const std::string latin1 = parts.str(1);
        std::u32string word(latin1.begin(), latin1.end());
        std::ranges::transform(word, word.begin(), [](char32_t c) { return static_cast<unsigned char>(c); });
        std::set<char>& known = readings[Key(word)];
        if (std::regex_search(phonemes, found, vowel))
            known.insert(found.str(1)[0]);
    }
    return readings;
}

// Where the lexicon is wrong, or knows only another word of the same letters, with the vowel that the voice
// rightly gives them. Every other word, in the table or not, is said as one of the lexicon's readings.
const std::map<std::u32string, char> mistakesOfTheLexicon{
    {U"bologna", 'o'}, {U"colonna", 'o'}, {U"coprono", 'O'},
    {U"intera", 'E'},  {U"intero", 'E'},  {U"or", 'O'} /* the condition, not "ora" */,
    {U"pietro", 'E'},  {U"puo", 'O'},     {U"so", 'O'},
    {U"sono", 'o'},    {U"spegne", 'e'},  {U"spegnere", 'e'},
};

struct Entry {
    std::size_t accent; // where the word has it
    char vowel;         // in espeak-ng's letters
};

// The table's words by their keys.
std::map<std::u32string, Entry> Table()
{
    std::map<std::u32string, Entry> table;
    std::istringstream lines(ReadWhole(source / "launcher/audio/vowels.txt"));
    for (std::string line; std::getline(lines, line);) {
        const std::u32string word = Decoded(line.substr(0, line.find_first_of(" \t#")));
        if (word.empty())
            continue;
        const std::size_t accent = word.find_first_of(U"èéòó");
        EXPECT_NE(accent, word.npos) << line << ": no accent that says the vowel";
        EXPECT_EQ(word, Key(word).replace(accent, 1, 1, word[accent])) << line << ": not in lower case";
        table[Key(word)] = {.accent = accent,
                            .vowel =
                                std::string_view("EeOo")[std::u32string_view(U"èéòó").find(word[accent])]};
    }
    return table;
}

TEST(Vowels, EveryWordOfOurTextsIsSaidWithTheVowelOfTheTableOrOfTheLexicon)
{
    ASSERT_TRUE(fs::exists(lexicon)) << "the test needs the package festlex-ifd";
    const std::set<std::u32string> words = OurWords();
    const std::map<std::u32string, std::string> heard = Heard(words);
    ASSERT_EQ(heard.size(), words.size()) << "voice_phonemes answered for only some of the words";
    const auto readings = Lexicon();
    std::map<std::u32string, Entry> table = Table();

    std::string wrong;
    for (const auto& [word, phonemes] : heard) {
        const char vowel = StressedVowel(phonemes);
        const std::u32string key = Key(word);
        const auto entry = table.find(key);
        if (entry != table.end() && (word.find_first_of(accented) == word.npos ||
                                     word.find_first_of(accented) == entry->second.accent)) {
            EXPECT_EQ(vowel, entry->second.vowel) << Encoded(word) << " is said " << phonemes;
        }
        if (const auto mistake = mistakesOfTheLexicon.find(key); mistake != mistakesOfTheLexicon.end()) {
            EXPECT_EQ(vowel, mistake->second) << Encoded(word) << " is said " << phonemes;
            continue;
        }
        const auto known = readings.find(key);
        if (vowel == 0 || known == readings.end())
            continue;
        const bool sameLetter =
            std::ranges::any_of(known->second, [&](char v) { return Lower(v) == Lower(vowel); });
        if (sameLetter && !known->second.contains(vowel))
            wrong += Encoded(word) + " " + phonemes + "\n";
    }
    EXPECT_EQ(wrong, "") << "said with another vowel than the lexicon's: a word missing from the table, or "
                            "one that the table gets wrong, unless the lexicon is wrong on it";

    for (const std::u32string& word : words)
        table.erase(Key(word));
    for (const auto& [key, entry] : table)
        ADD_FAILURE() << Encoded(key) << " is in the table, but in none of our texts";
}

} // namespace
} // namespace zelto::test
