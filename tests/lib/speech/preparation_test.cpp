/*
 * Follows text from its marked form to what the voice says. PreparaTesto expands the items behind
 * a ≡ mark, NumeroFormattato writes numbers in that marked form, and ParlaPerTipo and
 * ParlaEtichetta speak whole items by their kind. Much of the outcome hangs on shared state: the
 * hooks in agganciNucleo, the digit format in config and the flag for optional speech, which are
 * set before the call that reads them.
 */
#include "lib/speech/spoken_values.h"
#include "tests/lib/speech/voice_fixture.h"

namespace zelto::test {
namespace {

using platform::ToUtf8;
using testing::ElementsAre;

using Preparation = VoiceFixture;

TEST_F(Preparation, MarkedItemsAreExpanded)
{
    Start();
    // The hook knows one word; byte and computer still get their pronunciation without it. MOUSE
    // matches too, so case does not count.
    agganciNucleo.PronunciaParola = [](std::string_view word) {
        return CercaPronuncia(word, {{"mouse", "maus"}});
    };
    // The hook's answer is itself marked and is expanded again: NOTE becomes "≡file NOTE", then
    // "fàil NOTE".
    agganciNucleo.NomeFileParlato = [](std::string_view name) { return "≡file "_it + name; };

    // One mark expands a word, number, date or time, two a file name, and three spell digits. Four
    // decimals are spelled but two are read as a number; full hours lose their minutes, the first
    // of a month is "primo", the year 2005 is said as 5 and an all-zero date as nothing.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"≡", ""},
        {"≡File aperto, 3 ≡byte≡", "fàil aperto, 3 bàit"},
        {"il ≡MOUSE del ≡computer.", "il maus del compiùter."},
        {"≡A.B≡ e ≡X-Y", "a, Punto, b e x, Trattino, y"},
        {"il ≡05/03/1998, il ≡01/01/2005.", "il 5 màrzo 1998, il primo gennàio 5."},
        {"≡10:00 o ≡09:05 o ≡23:59", "10 o 9, e 5 o 23, e 59"},
        {"≡-1.234,50≡ e ≡0,1234≡ e ≡7", "meno 1234 virgola 50 e 0 virgola 1;2;3;4 e 7"},
        {"≡≡≡061≡ fine", "0;6;1 fine"},
        {"apro ≡≡NOTE≡.", "apro fàil NOTE."},
        {"≡00/00/0000≡file", "fàil"},
        {"con: ≡file≡. Dopo ≡mouse≡, sì", "con: fàil. Dopo maus, sì"},
    };
    for (const auto& [text, spoken] : cases)
        EXPECT_EQ(ToUtf8(PreparaTesto(*platform::FromUtf8(text))), spoken) << text;
}

TEST_F(Preparation, SpellingNamesSignsAndCountsLongRuns)
{
    Start();
    EXPECT_EQ(CompitaStringa("a...b"), "a, Punto, per 3 volte, b");
    // A run of two signs is said sign by sign, and from three on it is counted. Letters are not
    // counted: aaa stays as it is.
    EXPECT_EQ(CompitaStringa("..b-"), "Punto, , Punto, b, Trattino");
    EXPECT_EQ(CompitaStringa("aaa----"), "aaa, Trattino, per 4 volte");
}

TEST_F(Preparation, ItemsAreSpokenByKind)
{
    Start();
    agganciNucleo.NomeFileParlato = [](std::string_view name) { return "nome " + name; };

    using enum TipoLista;
    // The 2 passed below is the item's number, said first except for Testo, Etichette and Tasti.
    // Semplice does not double a final full stop, while ConDettagli adds one regardless. In Tasti
    // "00" names Enter and "^B" a control key, but "Nota" is no key and stays. An empty item is
    // silent, number included.
    const std::tuple<TipoLista, std::string_view, std::string_view> cases[] = {
        {Semplice, "Stampa", " 2, Stampa."},
        {Semplice, "Stampa.", " 2, Stampa."},
        {ConDettagli, "Stampa.", " 2, Stampa.."},
        {Testo, "Stampa  ", "Stampa"},
        {NomiFile, "A", " 2, nome A."},
        {Cifre, "06", " 2, 0;6."},
        {Numeri, "-,5", " 2, meno zero virgola 5."},
        {Caratteri, "q", " 2, q minùscola."},
        {Etichette, "Via: Appia", "Via:  Appia."},
        {Etichette, "Appia", "Appia."},
        {Tasti, "00: conferma", "Invìo:  conferma."},
        {Tasti, "^B: grassetto", "Còntrol, B:  grassetto."},
        {Tasti, "Nota: niente", "Nota:  niente."},
        {Compitata, "a!", " 2, a, Punto esclamativo"},
        {Semplice, "", ""},
    };
    for (const auto& [kind, text, spoken] : cases) {
        ParlaPerTipo(text, kind, 2);
        EXPECT_EQ(machine.TakeTranscript().Said(), spoken) << text;
    }
}

TEST_F(Preparation, AnInterruptedLabelDropsItsValueAndGivesBackTheTone)
{
    Start({}, {.script = "during Indirizzo\nkey x"});
    // Sets the tone that must be back afterwards, although the label changes it and is cut short.
    Tono3();
    ParlaEtichetta("Indirizzo di casa: via Appia");
    EXPECT_THAT(Heard(), ElementsAre("Indirizzo di casa:"));
    EXPECT_EQ(TonoAttuale(), Tono::Avviso);
}

TEST_F(Preparation, OptionalSpeechIsSkippedByTheReducedVoice)
{
    Start({.speech = 2});
    parlatoFacoltativo = true;
    Parla("superfluo");
    // Urgent speech gets through but leaves the flag alone, so the next Parla is skipped as well.
    ParlaSubito("necessario");
    Parla("superfluo");
    EXPECT_THAT(Heard(), ElementsAre("necessario"));
}

TEST(SpokenValues, NumbersAreFormattedTheItalianWay)
{
    // Six decimals at most are kept and trailing zeros dropped, which hides the binary error of
    // 0.1 + 0.2. A value that rounds to zero loses its sign.
    const std::pair<double, std::string_view> cases[] = {
        {0, "≡0≡"},
        {0.25, "≡0,25≡"},
        {999, "≡999≡"},
        {-1234.5, "≡-1.234,5≡"},
        {1234567.5, "≡1.234.567,5≡"},
        {2.0 / 3, "≡0,666667≡"},
        {0.1 + 0.2, "≡0,3≡"},
        {-1e-9, "≡0≡"},
        {123456789012345, "≡123.456.789.012.345≡"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(ToUtf8(NumeroFormattato(value)), text);
}

TEST(SpokenValues, DigitsAreGroupedAsTheSettingsAsk)
{
    // With 0x02 digits go in pairs from the left, 12;34;5, and with 0x03 in threes. The digit
    // before it settles the leftover: 0x22 joins it to the last pair, 12;34;567, 0x32 says the end
    // singly, 0x42 puts the odd digit first, 1;23;45, and 0x52 joins it to the first pair, 123;45.
    const std::tuple<int, std::string_view, std::string_view> cases[] = {
        {0x00, "tel 0612 int. 5a", "tel: 0612. int. 5a"},
        {0x01, "06-12", "0;6.-: 1;2"},
        {0x02, "12345", "12;34;5"},
        {0x03, "1234567", "123;456;7"},
        {0x22, "1234567", "12;34;567"},
        {0x22, "123", "123"},
        {0x22, "1234", "12;34"},
        {0x32, "12345", "12;3;4;5"},
        {0x42, "12345", "1;23;45"},
        {0x52, "12345", "123;45"},
        {0x62, "12345", "1;2;3;45"},
        {0xA2, "6716761", "6;7;16;7;6;1"},
        {0x83, "16767", "16;7;67"},
    };
    for (const auto& [format, text, grouped] : cases) {
        config.formatoCifre = format;
        EXPECT_EQ(CifreRaggruppate(text), grouped) << std::hex << format;
    }
}

} // namespace
} // namespace zelto::test
