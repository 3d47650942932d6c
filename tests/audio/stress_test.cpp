#include "launcher/audio/stress.h"
#include "launcher/audio/synthesiser.h"

#include <espeak-ng/speak_lib.h>
#include <gmock/gmock.h>

namespace zelto::launcher {
namespace {

std::wstring Given(std::wstring text)
{
    AccentsForTheVoice(text);
    return text;
}

std::string Heard(const std::wstring& text)
{
    std::string phonemes;
    for (const void* rest = text.c_str(); rest != nullptr;)
        phonemes += espeak_TextToPhonemes(&rest, espeakCHARS_WCHAR, 0) + std::string(" ");
    return phonemes;
}

TEST(StressAccents, TheVoiceKeepsTheStressedSyllableAndTheTableChoosesTheVowel)
{
    StartSynthesiser();
    const struct {
        std::wstring written;
        std::wstring given;
        std::string heard; // in espeak-ng's phonemes, ' before the stressed vowel
    } cases[] = {
        // The accent says where the stress is, as espeak-ng would anyway, but opens a closed vowel.
        {L"attenziòne", L"attenzione", "'one"},
        {L"Attenziòne, ancòra un erròre.", L"Attenzione, ancora un errore.", "ank'oRa"},
        {L"dell'esplorazióne", L"dell'esplorazione", "'one"},
        {L"adésso", L"adesso", "'Esso"},
        // Without it, espeak-ng would stress another syllable.
        {L"compiùter", L"compiùter", "kompj'ute"},
        {L"prèmila", L"prèmila", "p@-*'Emila"},
        {L"Spòstati", L"Spòstati", "sp'Ostat"},
        {L"àncora", L"àncora", "'ankoRa"},
        // A word of our table is given the vowel that it needs, with an accent or without, in capitals too.
        {L"Lègge e lèggono.", L"Lègge e lèggono.", "l'Eg:ono"},
        {L"F 4 legge", L"F 4 lègge", "l'EdZ:e"},
        {L"Svuota", L"Svuòta", "zvU'Ota"},
        {L"di volérlo sapér", L"di volérlo sapér", "vol'e@-*lo sap'e@-*"},
        // All in capitals it is still a word, not spelt as an abbreviation.
        {L"Ritòrno al DOS.", L"Ritorno al dòs.", "al d'Os"},
        {L"LEGGE IL CAMPO", L"lègge IL CAMPO", "l'EdZ:e"},
        // Accented on another vowel, it is another word: "còmo" is in the table.
        {L"comò", L"comò", "kom'O"},
        // A final accent is part of the spelling.
        {L"città", L"città", "tSit:'a"},
        {L"perché menù", L"perché menù", "men'u"},
    };
    for (const auto& [written, given, heard] : cases) {
        EXPECT_EQ(Given(written), given);
        EXPECT_THAT(Heard(Given(written)), testing::HasSubstr(heard)) << Heard(Given(written));
    }
}

} // namespace
} // namespace zelto::launcher
