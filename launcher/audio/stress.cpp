#include "launcher/audio/stress.h"

#include <algorithm>
#include <string>
#include <unordered_map>

#include <espeak-ng/speak_lib.h>

namespace zelto::launcher {
namespace {

// The words of a text are few, and each is looked up once.
constexpr std::size_t wordsRemembered = 4'096;

bool IsLetter(wchar_t c)
{
    return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z') ||
           (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7);
}

// The vowel under a grave or acute accent; none for any other character.
wchar_t Unaccented(wchar_t c)
{
    constexpr std::wstring_view accented = L"àèéìíòóùúÀÈÉÌÍÒÓÙÚ";
    constexpr std::wstring_view plain = L"aeeiioouuAEEIIOOUU";
    const std::size_t index = accented.find(c);
    return index == std::wstring_view::npos ? 0 : plain[index];
}

// The vowels that espeak-ng says after the stress of a word; -1 when it stresses none.
int VowelsAfterStress(std::wstring word)
{
    // Capitals could make a word an abbreviation, to be spelt.
    std::ranges::transform(word, word.begin(), [](wchar_t c) {
        return (c >= L'A' && c <= L'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)
                   ? static_cast<wchar_t>(c + 32)
                   : c;
    });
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

void LeaveVowelsToTheVoiceInWord(std::span<wchar_t> word)
{
    std::wstring plain(word.begin(), word.end());
    bool inner = false;
    for (std::size_t index = 0; index + 1 < plain.size(); ++index)
        if (const wchar_t vowel = Unaccented(plain[index])) {
            plain[index] = vowel;
            inner = true;
        }
    if (inner && !MovesTheStress(std::wstring(word.begin(), word.end()), plain))
        std::ranges::copy(plain, word.begin());
}

} // namespace

void LeaveVowelsToTheVoice(std::span<wchar_t> text)
{
    for (auto start = text.begin(); start != text.end();) {
        start = std::find_if(start, text.end(), IsLetter);
        const auto end = std::find_if_not(start, text.end(), IsLetter);
        LeaveVowelsToTheVoiceInWord({start, end});
        start = end;
    }
}

} // namespace zelto::launcher
