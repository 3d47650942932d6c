/*
 * Checks how characters, letters and keys turn into spoken names. The names come from data files
 * under C:\ZELTO and are shaped by the echo options and by global switches, so a test sets these
 * before it asks. Where a record is missing or blank, the character's code or the letter itself
 * must be said instead.
 */
#include "lib/input/command_loop.h"
#include "lib/speech/names.h"
#include "tests/lib/speech/voice_fixture.h"

#include <set>

namespace zelto::test {
namespace {

using platform::ToUtf8;

using SpokenNames = VoiceFixture;

TEST_F(SpokenNames, EveryCharacterSoundsDifferent)
{
    Start();
    // A record is 40 characters and a two-byte line end. Code 0 has none, which leaves 255.
    EXPECT_EQ(machine.Read("C:\\ZELTO\\CARAT.DAT").size(), 255U * 42);

    std::set<std::string> names;
    for (int code = 1; code <= 255; ++code) {
        const auto character = static_cast<char>(code);
        const std::string name = NomeCarattere(character);
        // Letters and digits are their own name. Any other name must be longer than one character,
        // must not be the ASCII fallback and must be new; it is lowercased first, so names that
        // differ in case alone count as equal.
        if (LetteraAscii(character) || Cifra(character))
            EXPECT_EQ(name, std::string{character});
        else
            EXPECT_TRUE(name.size() > 1 && !Contiene(name, "ASCII") && names.insert(Minuscole(name)).second)
                << code;
    }
    EXPECT_EQ(NomeCarattere("£"_car), "Sterlina");
    EXPECT_EQ(NomeCarattere('\xFF'), "Spazio fisso");

    modoCalcolatrice = true;
    EXPECT_EQ(ToUtf8(NomeCarattere('-')), "Méno");
    EXPECT_EQ(NomeCarattere('.'), "Punto");
}

TEST_F(SpokenNames, DamagedNameFilesNeverMeanSilence)
{
    // These must be written before Start so that start-up finds them. The first record has leading
    // blanks, which are dropped, the second is blank, and codes from 3 on have no record at all.
    machine.Write("C:\\ZELTO\\CARAT.DAT", Adatta("  Uno", 40) + aCapo + Adatta("", 40) + aCapo);
    machine.Write("C:\\ZELTO\\ALFAIT.DAT", "");
    Start({.echo = eco::soloIlNome});
    EXPECT_EQ(NomeCarattere('\1'), "Uno");
    EXPECT_EQ(ToUtf8(NomeCarattere('\0')), "Còdice ASCII 0");
    EXPECT_EQ(ToUtf8(NomeCarattere('\2')), "Còdice ASCII 2");
    EXPECT_EQ(ToUtf8(NomeCarattere("è"_car)), "Còdice ASCII 138");
    EXPECT_EQ(NomeLettera('b'), "b");
}

TEST_F(SpokenNames, LettersFollowTheEchoSettings)
{
    Start({.echo = eco::nomiDelleLettere});
    EXPECT_EQ(ToUtf8(NomeCarattereEco('B')), "B, Bológna");
    // The caller may ask for the bare letter whatever the echo options say.
    EXPECT_EQ(NomeCarattereEco('B', NomeLettere::Semplice), "B");
    EXPECT_EQ(NomeLettera('1'), "1");

    // The capital is announced for Z, while z keeps its plain name.
    segnalaMaiuscole = true;
    EXPECT_EQ(ToUtf8(NomeLettera('Z')), "Z, Zàra maiùscola");
    EXPECT_EQ(ToUtf8(NomeLettera('z')), "z, Zàra");

    // This replaces the options, so nomiDelleLettere is off and NomeCarattereEco gives just the
    // letter; soloIlNome drops the letter in front of its name.
    config.opzioniEco = eco::alfabetoInternazionale | eco::soloIlNome;
    // The channel is emptied along with the change of alphabet, so that z is looked up afresh and
    // gives Zùlu where it gave Zàra.
    canaleAlfabeto = {};
    EXPECT_EQ(ToUtf8(NomeLettera('z')), "Zùlu");
    EXPECT_EQ(NomeCarattereEco('z'), "z");
    EXPECT_EQ(ToUtf8(NomeLetteraCaso("ü"_car)), "U con dièresi, minùscola");
}

TEST_F(SpokenNames, Keys)
{
    Start({.effects = 1});
    using enum CodiceTasto;
    // A leading * in the key's text stands for Alt, so "*+" gives "Alt, Più", and a Sequenza is
    // named by its second character. A code without a name gives an empty text.
    const std::pair<Tasto, std::string_view> cases[] = {
        {{Invio}, "Invìo"},
        {{Invio, "0"}, "Invìo"},
        {TastoCarattere('0'), "0"},
        {TastoCarattere('*'), "Asterisco"},
        {TastoCarattere('Q'), "Q"},
        {{CtrlF5}, "Còntrol, F 5"},
        {{CtrlMaiuscF3}, "Còntrol, Maiùscolo, F 3"},
        {{AltMaiusc(Sinistra)}, "Alt, Maiùscolo, Sinìstra"},
        {{CtrlStampaSchermo}, "Còntrol, Stampa schermo"},
        {TastoCtrl('A'), "Còntrol, A"},
        {{Invio, "*+"}, "Alt, Più"},
        {{Sequenza, "ab"}, "Còntrol, Alt, b"},
        {{CtrlCarattere, "-2"}, "Còntrol"},
        {AltDaSolo(), "Alt"},
        {{static_cast<CodiceTasto>(99)}, ""},
    };
    for (const auto& [key, name] : cases)
        EXPECT_EQ(ToUtf8(NomeTasto(key)), name);
    EXPECT_THAT(machine.TakeTranscript().Lines("tone"), testing::ElementsAre("6000 55")) << "for the Q alone";
}

TEST_F(SpokenNames, TheCharacterTableGivesTheChosenCharacter)
{
    // Both calls draw on this one script: the first picks a character, and Esc ends the second
    // without one.
    Start({}, {.script = "key Down Enter Enter Esc"});
    EXPECT_EQ(ScegliCarattere(std::nullopt), '.');
    EXPECT_EQ(ScegliCarattere('7'), std::nullopt);
}

TEST_F(SpokenNames, ACharacterTableThatDoesNotRunGivesNoCharacter)
{
    machine.Uninstall("VUVOVED");
    Start();
    // The character passed in must not come back as if it had been chosen.
    EXPECT_EQ(ScegliCarattere('7'), std::nullopt);
}

} // namespace
} // namespace zelto::test
