// voice_phonemes: what the voice makes of each line of its input, for the test of the vowels. For each UTF-8
// line it prints the line, a tab, the text that the voice hands to espeak-ng, a tab, and espeak-ng's
// phonemes of that text, as espeak-ng -x writes them.
#include "launcher/audio/stress.h"
#include "launcher/audio/synthesiser.h"
#include "platform/code_page.h"

#include <iostream>
#include <string>

#include <espeak-ng/speak_lib.h>

namespace {

std::string Phonemes(const std::wstring& text)
{
    std::string phonemes;
    for (const void* rest = text.c_str(); rest != nullptr;) {
        if (!phonemes.empty())
            phonemes += ' ';
        phonemes += espeak_TextToPhonemes(&rest, espeakCHARS_WCHAR, 0);
    }
    return phonemes;
}

std::string Utf8(std::wstring_view text)
{
    std::string utf8;
    for (const wchar_t character : text)
        zelto::platform::AppendUtf8(utf8, static_cast<char32_t>(character));
    return utf8;
}

} // namespace

int main()
{
    using namespace zelto;
    try {
        launcher::StartSynthesiser();
    } catch (const std::exception& error) {
        std::cerr << "voice_phonemes: " << error.what() << '\n';
        return 1;
    }
    for (std::string line; std::getline(std::cin, line);) {
        const std::optional<std::string> text = platform::FromUtf8(line);
        if (!text) {
            std::cerr << "voice_phonemes: fuori dalla code page 850: " << line << '\n';
            return 1;
        }
        const std::wstring given = launcher::TextForTheVoice(*text);
        std::cout << line << '\t' << Utf8(given) << '\t' << Phonemes(given) << '\n';
    }
}
