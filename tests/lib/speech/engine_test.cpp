// The engine and the voice's settings, on the two resident drivers and on the devices that only show text.

#include "lib/frame/hand_over.h"
#include "lib/screen/screen_stack.h"
#include "platform/code_page.h"
#include "platform/voice.h"
#include "tests/lib/speech/voice_fixture.h"

namespace zelto::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr std::string_view sentence = "Nel mezzo del cammin di nostra vita mi ritrovai per una selva oscura";

// Rows are joined with no separator, so a line that ends early shows up as a run of spaces before
// the next one.
std::string ScreenText()
{
    std::string text;
    for (const platform::Cell cell : platform::Page())
        text += cell.character;
    return text;
}

class BothDrivers : public VoiceFixture, public testing::WithParamInterface<int> {
protected:
    void StartWith(const std::string& script) { Start({.device = GetParam()}, {.script = script}); }
};

INSTANTIATE_TEST_SUITE_P(Engine, BothDrivers, testing::Values(1, 2));

TEST_P(BothDrivers, AKeyStopsTheVoiceWhereItWasAndIsKept)
{
    StartWith("during cammin\nkey x");
    // Positions count from 1. The sentence has 68 characters, so the voice must stop between 18
    // and 50, soon after the word that brings the key.
    EXPECT_NEAR(ReadAll(sentence), Lunghezza(sentence) / 2.0, 16);
    EXPECT_TRUE(ParlatoInterrotto());
    EXPECT_FALSE(platform::SpeechPosition());
    // The key that stopped the voice is handed over once; the second request finds nothing.
    EXPECT_EQ(TastoPronto(), keyX);
    EXPECT_FALSE(TastoPronto());

    // A reading that reaches its end gives the position after the last character, here 69.
    EXPECT_EQ(ReadAll(sentence), Lunghezza(sentence) + 1);
    EXPECT_FALSE(ParlatoInterrotto());
}

TEST_P(BothDrivers, KeysThatMayNotInterruptAreLost)
{
    StartWith("");
    // SoloEsc must stay last in this list, because the Esc check after the loop runs in the mode
    // it leaves behind.
    for (const Interruzione mode : {Interruzione::Mai, Interruzione::SoloEsc}) {
        machine.Script("during cammin\nkey x");
        ModoInterruzione(mode);
        EXPECT_EQ(ReadAll(sentence), Lunghezza(sentence) + 1);
        EXPECT_EQ(statoInterruzione.modo, mode);
        EXPECT_FALSE(TastoPronto());
    }

    const double whole = SecondsTaken([] { ReadAll(sentence); });
    machine.Script("during cammin\nkey Esc");
    EXPECT_LT(SecondsTaken([] { ReadAll(sentence); }), whole * 0.6);
    // With no key kept, the fallback keyX makes this check fail instead of reading an empty
    // optional.
    EXPECT_TRUE(TastoEsc(TastoPronto().value_or(keyX)));
    EXPECT_FALSE(TastoPronto());
}

TEST_P(BothDrivers, TonesSpeedAndVolumeReachTheVoice)
{
    Start({.device = GetParam(), .speed = 20, .volume = 20});
    using Voice = platform::VoiceSettings;
    EXPECT_EQ(platform::CurrentVoice(), (Voice{5, 170, -3, 18, 0}));
    {
        // The warning tone lasts as long as this object, and the closing brace brings the former
        // tone back.
        const CambiaTono warning(Tono::Avviso);
        EXPECT_EQ(platform::CurrentVoice(), (Voice{4, 200, 6, 18, 3}));
    }
    CambiaVelocita(-19);
    CambiaVolume(-15);
    // Speed is now 1 and volume 5: the second number falls from 170 to 50 and the fourth from 18
    // to -18, while the others stay as the tone set them.
    EXPECT_EQ(platform::CurrentVoice(), (Voice{5, 50, -3, -18, 0}));
}

using Engine = VoiceFixture;

TEST_F(Engine, EchoNeverFallsBehindATypist)
{
    Start();
    AccodaTasti(keyX);
    // A key is already waiting, so the echo takes no time and the key stays for the caller.
    EXPECT_EQ(SecondsTaken([] { Parla("a,"); }), 0);
    EXPECT_EQ(TastoPronto(), keyX);
}

TEST_F(Engine, BackgroundSpeechIsWaitedForLater)
{
    Start();
    statoInterruzione.modo = Interruzione::InSottofondo;
    // In this mode Parla returns at once; the time is spent in AttendiFineVoce.
    EXPECT_EQ(SecondsTaken([] { Parla(sentence); }), 0);
    EXPECT_GT(SecondsTaken([] { AttendiFineVoce(); }), 1);
}

TEST_F(Engine, ModesAndUnitsDecideThePosition)
{
    Start({.effects = 1});
    using enum ModoLettura;
    const std::string_view text = "uno due, tre";
    // A reading holds the text, its first and last position, a further position and the mode.
    // Plain reading of 0 to 3 gives 4, one past the end, while Resta gives the start. Spezzata at
    // 5 within 1 to 7 says "uno ", sounds a tone and says "due"; at the very start, or outside the
    // range, there is no break. A last position before the first says nothing, yet gives 9, equal
    // to the further position, or 6 by lines, two past the end at 4.
    const std::tuple<Lettura, int, std::vector<std::string>> cases[] = {
        {{text, {0, 3}, 9}, 4, {"say uno"}},
        {{text, {5, 7}, 9, Resta}, 5, {"say due"}},
        {{text, {1, 7}, 5, Spezzata}, 5, {"say uno ", "tone 2000 55", "say due"}},
        {{text, {5, 7}, 5, Spezzata}, 5, {"say due"}},
        {{text, {5, 7}, 9, Spezzata}, 5, {"say due"}},
        {{text, {5, 4}, 9}, 9, {}},
        {{text, {5, 4}, 9, Avanza, Unita::Riga}, 6, {}},
        {{text, {8, 8}, 1, Avanza, Unita::Carattere}, 9, {"say Vìrgola"}},
    };
    for (const auto& [reading, position, transcript] : cases) {
        EXPECT_EQ(MotoreLettura(reading), position);
        EXPECT_EQ(machine.TakeTranscript().lines, transcript);
    }

    // With a total exit pending nothing is said, and the further position comes back at once.
    consegna.uscitaTotale = true;
    EXPECT_EQ(MotoreLettura({text, {1, 3}, 9}), 9);
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(Engine, WithSpeechOffAKeyStillStopsAReading)
{
    Start({.speech = 0});
    EXPECT_EQ(ReadAll("ciao"), 5);
    AccodaTasti(keyX);
    // Even in silence a waiting key counts as an interruption: the position is 4, not the 5 of a
    // finished reading.
    EXPECT_EQ(ReadAll("ciao"), 4);
    EXPECT_TRUE(ParlatoInterrotto());
    EXPECT_EQ(TastoPronto(), keyX);
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(Engine, VoicelessDevicesShowTheText)
{
    Start();
    for (const TipoSintesi type : {TipoSintesi::Nessuna, TipoSintesi::SoloSchermo}) {
        platform::ClearScreen();
        config.tipoSintesi = type;
        // Ten characters, the two of the line end and seven more make 19, so a full reading gives
        // 20.
        EXPECT_EQ(ReadAll("prima riga\r\nseconda"), 20);
        EXPECT_THAT(ScreenText(), testing::ContainsRegex("prima riga +seconda "));

        AccodaTasti(keyX);
        // With a key waiting, the text stops after its first character.
        EXPECT_EQ(ReadAll("Zero"), 2);
        EXPECT_THAT(ScreenText(), HasSubstr("Z "));
        EXPECT_EQ(TastoPronto(), keyX);

        // What steers the voice is not shown, whether the text appears at once or at the pace of speech.
        platform::ClearScreen();
        ReadAll("Importaziòne rubrìca, può"_it);
        EXPECT_THAT(ScreenText(), HasSubstr("Importazione rubrica, può"_it)) << static_cast<int>(type);
    }
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(Engine, TheLimitsBeepForTheSpeedButNotForTheVolume)
{
    Start({.speed = 2, .volume = 2, .effects = 1});
    // True means that the tones were exactly these three. False does not mean silence, since other
    // tones may have sounded.
    const auto clicks = [&](auto change, std::string_view announced) {
        change(-1);
        const Transcript transcript = machine.TakeTranscript();
        EXPECT_EQ(transcript.Said(), announced);
        return transcript.Lines("tone") == std::vector<std::string>{"555 55", "1110 55", "1665 55"};
    };
    EXPECT_FALSE(clicks(CambiaVelocita, "Velocità: 1."));
    EXPECT_TRUE(clicks(CambiaVolume, "Volùme: 1."));
    // The volume is already 1 and goes no lower; it is announced again, but without the three
    // tones.
    EXPECT_FALSE(clicks(CambiaVolume, "Volùme: 1."));
    // The file opens with device, speech, speed and volume, and the changes are in it although
    // nothing here calls SalvaConfig.
    EXPECT_THAT(machine.Read("C:\\ZELTO\\DATI\\CONFIG.DAT"),
                testing::StartsWith(" 2 \r\n 1 \r\n 1 \r\n 1 \r\n"));
}

TEST_F(Engine, LabelAndEmphasisTonesAreNotBroughtBack)
{
    Start();
    std::vector<Tono> after;
    for (const Tono before : {Tono::Lettura, Tono::Etichetta, Tono::Enfasi}) {
        ImpostaTono(before);
        // The temporary dies at the end of the statement, so the tone is set and given up at once.
        // What TonoAttuale then tells is the tone left behind.
        static_cast<void>(CambiaTono(Tono::Avviso));
        after.push_back(TonoAttuale());
    }
    EXPECT_THAT(after, ElementsAre(Tono::Lettura, Tono::Avviso, Tono::Avviso));
}

TEST_F(Engine, ReadingTimeGrowsWithTheRootOfTheLength)
{
    Start({.speed = 1});
    const auto seconds = [](int length) {
        // Adatta fills an empty text up to the length, so the deadline depends on the count alone.
        return (ScadenzaParlato(Adatta("", length)) - platform::Now()).count();
    };
    EXPECT_NEAR(seconds(0), 0.5, 1e-6);
    EXPECT_NEAR(seconds(16), 12, 1e-3);
    config.tipoSintesi = TipoSintesi::SoloSchermo;
    // The same 16 characters get half the time when the screen alone speaks: 6 seconds, not 12.
    EXPECT_NEAR(seconds(16), 6, 1e-3);
}

} // namespace
} // namespace zelto::test
