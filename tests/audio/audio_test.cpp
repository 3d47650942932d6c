/*
 * Checks the launcher's audio by measuring the sound it produces. Recorded audio moves only when a
 * test calls Advance, so its timings are exact; live audio runs by the real clock, so those tests
 * wait on its descriptor or poll its state. Both leave a file that Sound reads back for length,
 * loudness and pitch. The fixture owns that file, and each test opens its own audio on it.
 */
#include "launcher/audio/audio.h"
#include "platform/code_page.h"
#include "platform/speaker.h"
#include "tests/audio/listening.h"
#include "tests/support/host.h"

#include <sstream>
#include <thread>

#include <gmock/gmock.h>
#include <poll.h>

namespace zelto::launcher {
namespace {

using namespace std::chrono_literals;
using platform::Seconds;
using platform::VoiceSettings;
using test::Sound;

const std::string sentence = "Attenziòne, il volùme della vóce è al màssimo"_it;

// Each copy adds 47 characters, so 1277 copies pass the limit. The speech must outlast the tests'
// waits, so that a stop always falls in the middle.
std::string LongStretch()
{
    std::string text;
    while (text.size() < 60'000)
        text += sentence + ". ";
    return text;
}

// The process number in the path keeps test processes that run side by side off each other's
// files.
class Recording : public testing::Test {
protected:
    // Audio objects local to a test are gone by now. A file that was not written is no error for
    // remove.
    ~Recording() override
    {
        std::filesystem::remove(path);
        std::filesystem::remove(path.string() + ".txt");
    }

    // Advances by exactly the speech left, so the length of the recording is that of the
    // utterance, final pause included.
    Sound Speak(std::string_view text, const VoiceSettings& settings = {})
    {
        const auto audio = OpenRecordedAudio(path);
        audio->Say(text, settings);
        audio->Advance(audio->SpeechLeft());
        EXPECT_FALSE(audio->SpeechPosition());
        return Sound::FromRecording(path);
    }

    const std::filesystem::path path = testing::TempDir() + "zelto-audio-" + std::to_string(getpid());
};

using Voice = Recording;
using Tones = Recording;

TEST_F(Voice, EachSpeedIsFasterThanTheOneBefore)
{
    std::vector<double> lengths;
    // Integer division spreads the rates from 50 to 170: step 1 gives 56. Each must shorten the
    // sentence by more than 2%.
    for (int step = 0; step < 20; ++step)
        lengths.push_back(Speak(sentence, {.rate = 50 + step * 120 / 19}).Length());
    for (std::size_t step = 1; step < lengths.size(); ++step)
        EXPECT_LT(lengths[step], lengths[step - 1] * 0.98) << step;
    // The sentence has 45 characters, so at the fastest it must take less than 1.5 seconds.
    EXPECT_GT(sentence.size() / lengths.back(), 30) << "characters a second at the fastest";
}

TEST_F(Voice, EachVolumeIsLouderThanTheOneBefore)
{
    double before = 30; // the quietest is still well above the noise
    for (int volume = 1; volume <= 20; ++volume) {
        // Volumes 1 to 20 become -28 to 18, in steps of 2 or 3 after rounding.
        const double level =
            Speak(sentence, {.volume = static_cast<int>(std::lround(volume * 2.4 - 30))}).Decibels();
        EXPECT_GT(level, before + 0.7) << volume;
        before = level;
    }
}

TEST_F(Voice, TheFiveTonesLieAtDifferentPitches)
{
    std::vector<double> pitches;
    // The sentence has voiced sounds only, which gives Pitch a period to find nearly everywhere.
    for (const VoiceSettings& tone : {VoiceSettings{.intonation = 5, .pitch = -3, .timbre = 0},
                                      {.intonation = 10, .pitch = 1, .timbre = 1},
                                      {.intonation = 4, .pitch = 6, .timbre = 3},
                                      {.intonation = 2, .pitch = 30, .timbre = 4},
                                      {.intonation = 9, .pitch = -7, .timbre = 2}})
        pitches.push_back(Speak("Una mamma nomina la luna e la nonna", tone).Pitch());
    std::ranges::sort(pitches);
    // Pitch returns 0 when it finds no period, so this also catches a tone that could not be
    // measured.
    EXPECT_GT(pitches.front(), 60);
    for (std::size_t i = 1; i < pitches.size(); ++i)
        EXPECT_GT(pitches[i], pitches[i - 1] * 1.06) << "a semitone, in " << testing::PrintToString(pitches);
}

TEST_F(Voice, EveryLetterAndSignIsPronouncedAtOnce)
{
    // The counter is an int because a signed char could not reach 0xFE, the last byte tried.
    for (int byte = '!'; byte < 0xFF; ++byte) {
        const std::string sign(1, static_cast<char>(byte));
        if (sign == "≡"_it)
            continue;
        const Sound sound = Speak(sign, {.volume = 18});
        EXPECT_GT(sound.Trimmed().Length(), 0.05) << platform::ToUtf8(sign);
        // Sound in the first millisecond shows that no silence precedes the sign.
        EXPECT_FALSE(sound.Between(0, 0.001).Silent()) << platform::ToUtf8(sign);
    }
    for (const std::string_view mute : {"", " ", "\n", "\r\n", "..."})
        EXPECT_EQ(Speak(mute).Length(), 0) << mute;
}

TEST_F(Voice, TextIsNeverTakenForCommands)
{
    // The plain length is the yardstick: a swallowed word or an obeyed speed would make the speech
    // shorter than the text calls for.
    const double plain = Speak("uno due tre").Length();
    EXPECT_GT(Speak("uno <due> tre").Length(), plain * 0.95) << "markup";
    EXPECT_GT(Speak("[[123456]]").Length(), Speak("123456").Length() * 0.9) << "phonemes";
    EXPECT_GT(Speak("␁400Suno due tre"_it).Length(), plain) << "an embedded speed";
    // Both separators must act as spaces; a text cut at the first would last only as long as
    // "uno".
    EXPECT_NEAR(Speak("uno␀due\ntre"_it).Length(), plain, 0.06);
}

TEST_F(Voice, SeparatorsPause)
{
    EXPECT_GT(Speak("12;34;56").Length(), Speak("12 34 56").Length() + 0.2);
    EXPECT_GT(Speak("Fine.").Length(), Speak("Fine").Length() + 0.1);
}

TEST_F(Voice, ThePositionIsTheWordBeingHeard)
{
    const auto audio = OpenRecordedAudio(path);
    audio->Say("Perché 1;2 città vecchie"_it, {});
    audio->Say("poi basta", {});
    audio->Say("Ecco. Poi basta", {});

    std::vector<std::size_t> positions;
    // Repeated samples are folded, leaving one entry per word. Offsets start again from 0 in each
    // utterance: in the first, "1" is at 7, "2" at 9 and "città" at 11.
    for (; audio->SpeechPosition(); audio->Advance(10ms))
        if (positions.empty() || positions.back() != audio->SpeechPosition())
            positions.push_back(*audio->SpeechPosition());
    EXPECT_THAT(positions, testing::ElementsAre(0, 7, 9, 11, 17, 0, 4, 0, 6, 10));
}

TEST_F(Voice, AStopDropsTheQueueAndSparesTheTones)
{
    const auto audio = OpenRecordedAudio(path);
    audio->Say(sentence, {});
    audio->Say(sentence, {});
    // A second of silence, then half a second at 440 Hz, all queued beside the speech. The stop
    // comes at 0.5, so what sounds later must be the tone alone, 0.5 seconds long; any speech left
    // over would stretch it.
    audio->Tone(0, 1s);
    audio->Tone(440, 500ms);
    audio->Advance(500ms);
    audio->StopSpeech();
    audio->Advance(2s);

    const Sound sound = Sound::FromRecording(path);
    EXPECT_FALSE(sound.Between(0.45, 0.5).Silent());
    EXPECT_NEAR(sound.Between(0.5, 3).Trimmed().Length(), 0.5, 0.001);
}

TEST_F(Tones, FollowEachOtherWithTheirPitchAndFractionalLength)
{
    const Seconds tick(1 / platform::ticksPerSecond);
    const auto audio = OpenRecordedAudio(path);
    // The hundred short tones must add up to one second. Rounding each to whole ticks would spoil
    // the total of 3 seconds checked below.
    for (int i = 0; i < 100; ++i)
        audio->Tone(555, 0.182 * tick);
    // A pitch of 32767 must be as silent as 0: together they fill the second between the two
    // audible tones.
    audio->Tone(32767, 500ms);
    audio->Tone(0, 500ms);
    audio->Tone(130, 1s);
    EXPECT_NEAR(audio->TonesLeft().count(), 3, 0.001);
    audio->Advance(audio->TonesLeft());
    EXPECT_FALSE(audio->TonesSounding());

    const Sound sound = Sound::FromRecording(path);
    // Period counts whole frames, so a higher tone, with fewer frames in each period, is measured
    // more coarsely and gets the wider margin.
    EXPECT_NEAR(sound.Between(0, 1).Pitch(), 555, 6);
    EXPECT_TRUE(sound.Between(1, 2).Silent());
    EXPECT_NEAR(sound.Between(2, 3).Pitch(), 130, 1);
}

class Live : public Recording {
protected:
    // Waits for the audio to signal an ending and consumes the signal, so that the next call waits
    // for a new one. False means that the time ran out; with 0 milliseconds it only looks.
    static bool Ends(LiveAudio& audio, int milliseconds = 60'000)
    {
        pollfd ending{.fd = audio.Descriptor(), .events = POLLIN};
        const bool ended = poll(&ending, 1, milliseconds) == 1;
        audio.Acknowledge();
        return ended;
    }

    // SDL reads these variables when the audio opens, so they are set first. The "disk" driver
    // writes to the fixture's path what a card would play.
    std::unique_ptr<LiveAudio> OpenCard(const char* driver)
    {
        setenv("SDL_AUDIODRIVER", driver, 1);
        setenv("SDL_DISKAUDIOFILE", path.c_str(), 1);
        return OpenLiveAudio(std::nullopt);
    }
};

TEST_F(Live, TheSoundCardGetsTheVoiceAndTheTones)
{
    // Measured first, because the disk driver then writes to the same path.
    const Sound expected = Speak("Buongiorno").Trimmed();
    auto audio = OpenCard("disk");
    audio->Tone(300, 200ms);
    EXPECT_TRUE(audio->TonesSounding());
    // The tone must end before the word begins, or the two would overlap and could not be measured
    // apart.
    ASSERT_TRUE(Ends(*audio));
    EXPECT_FALSE(audio->TonesSounding());

    audio->Say("Buongiorno", {});
    EXPECT_TRUE(audio->SpeechPosition());
    ASSERT_TRUE(Ends(*audio));
    EXPECT_FALSE(audio->SpeechPosition());
    EXPECT_FALSE(Ends(*audio, 0));
    // Closes the output before its file is read. That file is raw frames without a header, hence
    // FromRawFile.
    audio.reset();

    const Sound heard = Sound::FromRawFile(path).Trimmed();
    EXPECT_NEAR(heard.Between(0, 0.2).Pitch(), 300, 3);
    const Sound word = heard.Between(0.2, heard.Length()).Trimmed();
    EXPECT_NEAR(word.Length(), expected.Length(), 0.1);
    EXPECT_NEAR(word.Decibels(), expected.Decibels(), 1);
}

TEST_F(Live, NothingOfALongStretchIsHeardAfterAStop)
{
    const auto audio = OpenLiveAudio(path);
    audio->Say(LongStretch(), {});
    audio->Say(sentence, {});
    // The position stays 0 during the first word, so leaving the loop means that speech is really
    // being heard.
    while (audio->SpeechPosition() == 0U)
        std::this_thread::sleep_for(10ms);
    audio->StopSpeech();
    const double stop = Sound::FromRecording(path).Length();
    EXPECT_FALSE(audio->SpeechPosition());

    // A silent tone keeps the recording running past the stop, giving any leftover speech the time
    // to show itself.
    audio->Tone(0, 200ms);
    while (audio->TonesSounding())
        Ends(*audio);
    const Sound sound = Sound::FromRecording(path);
    EXPECT_FALSE(sound.Between(0, stop).Silent());
    EXPECT_TRUE(sound.Between(stop + 0.01, sound.Length()).Silent());

    // Closing in mid-speech must not wait for the end either.
    audio->Say(LongStretch(), {});
}

// Each stretch begins where its sound does and ends or is cut where it stops, on the recording's clock; a cut
// names the key that came before it, until a stretch is heard whole.
TEST_F(Live, BesideARecordingIsWrittenWhatWasHeardAndWhen)
{
    const std::filesystem::path record = path.string() + ".txt";
    auto audio = OpenLiveAudio(path);
    audio->Say("Buongiorno", {});
    ASSERT_TRUE(Ends(*audio));
    audio->KeyPressed("Space");
    audio->Say(LongStretch(), {});
    audio->Say(sentence, {});
    // An empty position compares as less than 40, so this also waits for the start. In the
    // stretch, words begin at 38 and then at 47: the cut falls in the second copy of the sentence.
    while (audio->SpeechPosition() < 40U)
        std::this_thread::sleep_for(10ms);
    // Cuts the long stretch and drops the sentence queued behind it, which is the "unheard" line
    // below.
    audio->StopSpeech();
    audio->Say(sentence, {});
    while (audio->SpeechPosition() == 0U)
        std::this_thread::sleep_for(10ms);
    audio->StopSpeech();
    audio->Say("Buongiorno", {});
    ASSERT_TRUE(Ends(*audio));
    audio->Say(sentence, {});
    while (audio->SpeechPosition() == 0U)
        std::this_thread::sleep_for(10ms);
    audio->StopSpeech();
    // Makes the gap between the cut and the next stretch that the last check measures.
    std::this_thread::sleep_for(200ms);
    audio->Say(LongStretch(), {});
    while (audio->SpeechPosition() == 0U)
        std::this_thread::sleep_for(10ms);
    // Closing in mid-speech writes "cut end", so the record is read only afterwards.
    audio.reset();

    std::istringstream lines(test::ReadHostFile(record));
    std::vector<std::pair<std::string, double>> heard;
    for (std::string kind, rest; lines >> kind;) {
        double at = 0;
        lines >> at;
        std::getline(lines, rest);
        // Keeps the kind and the first word after the time, so "say 0.5 Buongiorno a tutti"
        // becomes "say Buongiorno".
        heard.emplace_back(kind + rest.substr(0, rest.find(' ', 1)), at);
    }
    const std::vector<std::string> expected = {
        "say Buongiorno",  "ended",           "key Space",       "say Attenziòne,", "cut Space",
        "unheard Space",   "say Attenziòne,", "cut Space",       "say Buongiorno",  "ended",
        "say Attenziòne,", "cut -",           "say Attenziòne,", "cut end"};
    // Stops the test on a wrong count, since the indexes below go up to 12.
    ASSERT_EQ(heard.size(), expected.size()) << test::ReadHostFile(record);
    for (std::size_t line = 0; line < heard.size(); ++line)
        EXPECT_EQ(heard[line].first, expected[line]) << test::ReadHostFile(record);

    const Sound sound = Sound::FromRecording(path);
    EXPECT_TRUE(sound.Between(0, heard[0].second).Silent());
    EXPECT_NEAR(sound.Between(0, heard[1].second + 0.02).Trimmed().Length(),
                heard[1].second - heard[0].second, 0.05);
    EXPECT_FALSE(sound.Between(heard[11].second - 0.1, heard[11].second).Silent());
    EXPECT_TRUE(sound.Between(heard[11].second + 0.02, heard[12].second).Silent());
    EXPECT_GT(heard[12].second - heard[11].second, 0.15);
}

TEST_F(Live, AnOutputAtRestTakesNothingUntilASoundRousesIt)
{
    const auto audio = OpenCard("dummy");
    const auto rest = [] { std::this_thread::sleep_for(1s); };
    rest();
    audio->Tone(300, 20ms);
    EXPECT_TRUE(Ends(*audio));
    rest();
    audio->Say("a", {});
    EXPECT_TRUE(Ends(*audio));

    // A busy host may need longer to come to rest.
    SoundQueue& stream = audio->playback.stream;
    // Frames put straight into the queue, without Rouse, stay there if the output is at rest. If
    // it is still awake it plays them, Playing turns false and another attempt follows.
    for (int attempt = 0; attempt < 10 && !stream.Playing(); ++attempt) {
        rest();
        stream.Add(std::vector<platform::Frame>(10));
        std::this_thread::sleep_for(100ms);
    }
    EXPECT_TRUE(stream.Playing());
    audio->Rouse();
    while (stream.Playing())
        std::this_thread::sleep_for(10ms);
    rest(); // it must also close from there
}

TEST_F(Live, WithoutACardSpeechStillEndsAndTheUserIsToldOnce)
{
    // Capturing starts before the audio opens, so a message written at any point from there on is
    // counted.
    testing::internal::CaptureStderr();
    const auto audio = OpenCard("none");
    // Even an empty text must signal its end, or a caller waiting for it would hang.
    for (const char* text : {"sì", ""}) {
        audio->Say(*platform::FromUtf8(text), {});
        EXPECT_TRUE(Ends(*audio));
        EXPECT_FALSE(audio->SpeechPosition());
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "zelto: nessuna scheda audio, la voce non si sentirà\n");
}

} // namespace
} // namespace zelto::launcher
