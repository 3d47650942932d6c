#include "launcher/audio/stress.h"

#include <algorithm>
#include <string>
#include <unordered_map>

#include <espeak-ng/speak_lib.h>

namespace zelto::launcher {

// vowels.txt, which the build writes into the program.
extern const std::wstring_view vowelTable;

namespace {

// The words of a text are few, and each is looked up once.
constexpr std::size_t wordsRemembered = 4'096;

bool IsLetter(wchar_t c)
{
    return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z') ||
           (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7);
}

bool IsCapital(wchar_t c)
{
    return (c >= L'A' && c <= L'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7);
}

wchar_t Lower(wchar_t c)
{
    return IsCapital(c) ? static_cast<wchar_t>(c + 32) : c;
}

// The vowel under a grave or acute accent; none for any other character.
wchar_t Unaccented(wchar_t c)
{
    constexpr std::wstring_view accented = L"àèéìíòóùúÀÈÉÌÍÒÓÙÚ";
    constexpr std::wstring_view plain = L"aeeiioouuAEEIIOOUU";
    const std::size_t index = accented.find(c);
    return index == std::wstring_view::npos ? 0 : plain[index];
}

// Where the word carries an accent; npos where it carries none.
std::size_t Accent(std::wstring_view word)
{
    const auto found = std::ranges::find_if(word, Unaccented);
    return found == word.end() ? std::wstring_view::npos : static_cast<std::size_t>(found - word.begin());
}

// The word without its inner accents.
std::wstring Plained(std::wstring_view word)
{
    std::wstring plain(word);
    for (std::size_t index = 0; index + 1 < plain.size(); ++index)
        if (const wchar_t vowel = Unaccented(plain[index]))
            plain[index] = vowel;
    return plain;
}

// How the table knows a word: in lower case, without accents.
std::wstring Key(std::wstring_view word)
{
    std::wstring key(word.size(), L' ');
    std::ranges::transform(word, key.begin(),
                           [](wchar_t c) { return Lower(Unaccented(c) != 0 ? Unaccented(c) : c); });
    return key;
}

// The words of the table by their keys, written as the table writes them.
const std::unordered_map<std::wstring, std::wstring>& Table()
{
    static const auto table = [] {
        std::unordered_map<std::wstring, std::wstring> words;
        for (std::wstring_view rest = vowelTable; !rest.empty();) {
            const std::wstring_view line = rest.substr(0, rest.find(L'\n'));
            rest.remove_prefix(std::min(rest.size(), line.size() + 1));
            const std::wstring_view word = line.substr(0, line.find_first_of(L" \t#"));
            if (!word.empty())
                words.emplace(Key(word), word);
        }
        return words;
    }();
    return table;
}

// The vowels that espeak-ng says after the stress of a word; -1 when it stresses none.
int VowelsAfterStress(std::wstring word)
{
    // Capitals could make a word an abbreviation, to be spelt.
    std::ranges::transform(word, word.begin(), Lower);
    const void* rest = word.c_str();
    const std::string phonemes = espeak_TextToPhonemes(&rest, espeakCHARS_WCHAR, 0);
    const std::size_t stress = phonemes.rfind('\'');
    if (stress == std::string::npos)
        return -1;
    return static_cast<int>(std::ranges::count_if(phonemes.substr(stress), [](char c) {
        return std::string_view("aeiouAEIOU@y").find(c) != std::string_view::npos;
    }));
}

// Whether the accents inside the word move its stress.
bool MovesTheStress(const std::wstring& word, const std::wstring& plain)
{
    static std::unordered_map<std::wstring, bool> known;
    if (const auto found = known.find(word); found != known.end())
        return found->second;
    if (known.size() == wordsRemembered)
        known.clear();
    const int stress = VowelsAfterStress(word);
    return known[word] = stress < 0 || stress != VowelsAfterStress(plain);
}

// The table's form of the word, unless the text stresses another vowel, as "àncora" would beside "ancóra".
const std::wstring* InTable(std::wstring_view word)
{
    const auto found = Table().find(Key(word));
    if (found == Table().end())
        return nullptr;
    const std::size_t accent = Accent(word);
    return accent == std::wstring_view::npos || accent == Accent(found->second) ? &found->second : nullptr;
}

void AccentsForTheVoiceInWord(std::span<wchar_t> word)
{
    const std::wstring written(word.begin(), word.end());
    const std::wstring plain = Plained(written);
    if (const std::wstring* form = InTable(written)) {
        // All in capitals, espeak-ng would take the word for an abbreviation and spell it, accent and all
        // ("DÒS" as "di, o grave, esse"): the word of the table is a word, and is given in small letters.
        const bool shouted = std::ranges::all_of(written, IsCapital);
        for (std::size_t index = 0; index < word.size(); ++index)
            word[index] = IsCapital(word[index]) && !shouted ? static_cast<wchar_t>((*form)[index] - 32)
                                                             : (*form)[index];
    } else if (plain != written && !MovesTheStress(written, plain)) {
        std::ranges::copy(plain, word.begin());
    }
}

} // namespace

void AccentsForTheVoice(std::span<wchar_t> text)
{
    for (auto start = text.begin(); start != text.end();) {
        start = std::find_if(start, text.end(), IsLetter);
        const auto end = std::find_if_not(start, text.end(), IsLetter);
        AccentsForTheVoiceInWord({start, end});
        start = end;
    }
}

} // namespace zelto::launcher
