/*
 * Runs the player of sound files under scripted keys and waits, then judges it by the rows it
 * showed, the sound it gave and its exit status. A test first writes its files to the machine,
 * then calls Play, then reads `transcript` and `heard`; both describe the latest run, so the
 * checks of one run come before the next Play. The waits of a script are the clock by which the
 * sound is measured: a key sent after "wait 1" has to show in what is heard from second 1. Each
 * `screen` in a script adds its rows to the transcript, so the row checks also tell how often
 * something was visible.
 */
#include "tests/players/player_machine.h"

namespace zelto::test {
namespace {

using testing::ElementsAre;

class Playing : public PlayerTest {
protected:
    // The three pitches differ so that what is heard tells which file is playing: 200 Hz is A, 300
    // Hz is B, 400 Hz is C.
    void WriteThreeWavs()
    {
        machine.Write("C:\\A.WAV", Wav(200, 5));
        machine.Write("C:\\B.WAV", Wav(300, 5));
        machine.Write("C:\\C.WAV", Wav(400, 5));
    }

    // Builds one script line that presses the same key `count` times: Times(2, "Up") gives "key Up
    // Up" and a line end.
    static std::string Times(int count, const std::string& key)
    {
        std::string line = "key";
        for (int i = 0; i < count; ++i)
            line += ' ' + key;
        return line + '\n';
    }
};

TEST_F(Playing, FilesMadeBySoxHaveTheirPitchLengthAndFormatLine)
{
    struct Case {
        std::string name;
        std::string format;
        std::string line;
    };
    const std::vector<Case> cases = {
        {"U8.WAV", "-r 8000 -b 8 -c 1", "Formato:    8 bit per campione   MONO   8.000 kHz   PCM"},
        {"S16.WAV", "-r 44100 -b 16 -c 2", "16 bit per campione   STEREO   44.100 kHz   PCM"},
        {"S24.WAV", "-r 96000 -b 24 -c 2", "24 bit per campione   STEREO   96.000 kHz   PCM"},
        {"ALAW.WAV", "-r 11025 -e a-law -c 2", "11.025 kHz   CCITT ALAW"},
        {"MULAW.WAV", "-r 8000 -e u-law -c 1", "8.000 kHz   CCITT MULAW"},
        {"U8.VOC", "-r 10000 -b 8 -c 1", "8 bit per campione   MONO   10.000 kHz   PCM"},
        {"STEREO.VOC", "-r 20000 -b 8 -c 2", "8 bit per campione   STEREO   20.000 kHz   PCM"},
        {"S16.VOC", "-r 96000 -b 16 -c 2", "Formato:"},
    };
    for (const auto& [name, format, line] : cases) {
        SCOPED_TRACE(name);
        // The format strings end with the channel count, so a final 2 means stereo. Keep -c last
        // when adding a case.
        const bool stereo = format.ends_with('2');
        // The path is passed as $0 and not pasted into the command, so the shell does not
        // interpret it. A stereo file gets a second sine of 660 Hz, which makes the two channels
        // tell apart.
        const std::string command =
            "sox -R -n " + format + " \"$0\" synth 1.5 sine 440 " + (stereo ? "sine 660" : "") + " vol 0.5";
        ASSERT_EQ(HostProcess({"sh", "-c", command, machine.HostPath("C:\\" + name)}).Finish(), 0);

        Play({name}, "screen\nwait 5");
        EXPECT_TRUE(Shows(line)) << transcript;
        EXPECT_THAT(transcript.Lines("end"), ElementsAre("0"));
        EXPECT_NEAR(heard.Trimmed().Length(), 1.5, 0.002);
        // A sine at half of a 16-bit full scale has an effective value of 16384 / √2, about 11585,
        // and 20 · log10(11585) is about 81.3.
        EXPECT_NEAR(heard.Trimmed().Decibels(), 81.3, 0.3);
        ExpectPitch(0, 1.5, 440);
        // Swapping the channels brings the other one under test: 660 Hz if stereo, while a mono
        // file must sound the same on both sides.
        EXPECT_NEAR(heard.Swapped().Pitch(), stereo ? 660 : 440, 8);
    }
}

TEST_F(Playing, PauseAndTheKeysOfTheListActAtOnce)
{
    WriteThreeWavs();
    // Seconds 0 to 1 play A, 1 to 10 are the pause, 10 to 11 go on with A, 11 to 12 play B. The
    // first p returns to A and the second stays there, for 12 to 13. Enter and < then step back
    // from entry 1 to entry 3, which the next Enter plays for 13 to 14.
    Play({"*.WAV"},
         "wait 1\nkey Space\nwait 9\nscreen\nkey c\nwait 1\nkey n\nwait 1\nscreen\nkey p p\nwait 1\n"
         "key Enter <\nscreen\nkey Enter\nwait 1\nkey Esc");
    EXPECT_THAT(Rows(":003"), ElementsAre("■■  PAUSA 001:003   A.WAV",
                                          "►  RIPRODUZIONE IN CORSO 002:003   B.WAV", "►  003:003  C.WAV"));
    EXPECT_EQ(Rows("Durante la riproduzione, si può usare").size(), 3);
    EXPECT_EQ(Rows("Formato:").size(), 3);
    EXPECT_TRUE(heard.Between(1, 10).Silent());
    // The first and last twentieth of each second are checked, so a key that took effect late
    // would leave the old pitch in a window: B must already be heard between 11 and 11.05.
    for (const auto& [start, hertz] : {std::pair(0, 200), {10, 200}, {11, 300}, {12, 200}, {13, 400}}) {
        ExpectPitch(start, start + 0.05, hertz);
        ExpectPitch(start + 0.95, start + 1, hertz);
    }
    EXPECT_NEAR(heard.Length(), 14, 0.001);
    EXPECT_EQ(transcript.exitStatus, 0);
}

TEST_F(Playing, ATimedMessageGivesWayToTheStatusLine)
{
    WriteThreeWavs();
    // Three steps forward through three entries come round to the first. The line that they leave
    // is still there after 2 seconds and has given way after 3.1. The last screen, taken when the
    // run is over, adds no row.
    Play({"*.WAV"}, "key Space > > >\nwait 2\nscreen\nwait 1.1\nscreen\nkey n\nwait 20\nscreen");
    EXPECT_THAT(Rows(":003"), ElementsAre("■■  001:003  A.WAV", "■■  PAUSA 001:003   A.WAV"));
    // A was paused before it sounded, so what remains is B and C at 5 seconds each.
    EXPECT_NEAR(heard.Trimmed().Length(), 10, 0.1);
    EXPECT_THAT(transcript.Lines("end"), ElementsAre("0"));
}

TEST_F(Playing, AQuietRunShowsNothingButItsErrors)
{
    WriteThreeWavs();
    machine.Write("C:\\A.MID", Midi(Note()));
    Play({"/q", "A.MID"}, "key Space m Up > c\nscreen\nkey Esc");
    // A row starts with its number, so a row of digits alone is an empty one, and the empty search
    // text selects every row.
    EXPECT_THAT(Rows(""), testing::Each(testing::MatchesRegex("[0-9]*")));

    // Five bytes are no sound file. The run must still play A and C, 10 seconds in all, and end
    // with status 0.
    machine.Write("C:\\B.WAV", "corto");
    Play({"/q", "*.WAV"});
    EXPECT_TRUE(Shows("Il formato del file non è supportato."));
    EXPECT_NEAR(heard.Trimmed().Length(), 10, 0.1);
    EXPECT_EQ(transcript.exitStatus, 0);
}

TEST_F(Playing, AFailedEntryIsSkippedOrLeadsBack)
{
    WriteThreeWavs();
    // Twenty bytes reach just past the length of the format chunk, so the header starts well but
    // says nothing about the sound.
    machine.Write("C:\\B.WAV", Wav(300, 1).substr(0, 20));
    // The first n reaches the broken B, and p at its complaint leads back to A. The second n fails
    // on B again, and x, like other plain keys, goes on to C. One screen is taken during a
    // complaint, hence the single row counted below.
    Play({"*.WAV"}, "key n\nscreen\nkey p\nscreen\nkey n x\nscreen\nkey n");
    EXPECT_THAT(transcript.Lines("row"),
                testing::IsSupersetOf({"21           Il formato del file non è supportato.",
                                       "23 PREMERE UN TASTO PER CONTINUARE"}));
    EXPECT_THAT(Rows(":003"), ElementsAre("►  RIPRODUZIONE IN CORSO 001:003   A.WAV",
                                          "►  RIPRODUZIONE IN CORSO 003:003   C.WAV"));
    EXPECT_EQ(Rows("Il formato del").size(), 1);
    EXPECT_EQ(transcript.exitStatus, 0);

    // Before the first entry there is only the first; after the last, the run has failed.
    Play({"B.WAV", "A.WAV", "B.WAV"}, "key p p x n x");
    // B fails at the start and again after each p, which makes three tones. Then x goes on to A, n
    // to the last B, which gives the fourth, and x ends the run.
    EXPECT_EQ(transcript.Lines("tone").size(), 4);
    EXPECT_THAT(transcript.Lines("end"), ElementsAre("1"));
}

TEST_F(Playing, WhatCannotBeDecodedIsRefused)
{
    // Each file is wrong in one way: a format tag or codec byte that is not plain PCM, a rate of
    // zero, or no known structure at all. In ADPCM.VOC the sound comes second, after a text block,
    // so the refusal must not depend on the first block.
    const std::vector<std::pair<std::string, std::string>> files = {
        {"ADPCM.WAV", WavHeader(4, 8000, 1, 4, 512) + "abcd"},
        {"STILL.WAV", WavHeader(4, 0) + "abcd"},
        {"ADPCM.VOC", Voc(VocBlock(5, "titolo") + VocBlock(1, Bytes({156, 1}) + "abcd"))},
        {"TEXT.VOC", std::string(100, 'x')},
        {"TEXT.MID", std::string(100, 'x')},
        {"STILL.CMF", Cmf(Note(), FmInstrument(), 0)},
    };
    for (const auto& [name, bytes] : files) {
        machine.Write("C:\\" + name, bytes);
        Play({name});
        EXPECT_TRUE(Shows("Il formato del file non è supportato.")) << name;
        EXPECT_EQ(transcript.exitStatus, 1) << name;
    }
}

TEST_F(Playing, EveryPlayerOfFilesNeedsASoundCard)
{
    for (const std::string name : {"A.WAV", "A.VOC", "A.MID", "A.CMF"}) {
        // The files are empty, so the missing device must be reported whatever the file holds.
        machine.Write("C:\\" + name, "");
        Start({.program = "SUONATORE", .arguments = {name}, .script = "screen", .faults = "nosound"});
        EXPECT_TRUE(Shows("Dispositivo audio non disponibile.")) << name;
        EXPECT_EQ(transcript.exitStatus, 1) << name;
    }
}

TEST_F(Playing, BLeavesAnEndlessLoop)
{
    // A repeat count of 0xFFFF means without end. The loop lasts a tenth of a second at 200 Hz,
    // and the 400 Hz after it can be heard only once the loop is left.
    machine.Write("C:\\A.VOC",
                  Voc(VocBlock(6, Little(0xFFFF, 2)) + VocSound(200, 0.1) + VocBlock(7) + VocSound(400, 2)));
    Play({"A.VOC"}, "wait 3\nkey b\nscreen\nwait 1.5\nscreen\nwait 5");
    EXPECT_THAT(Rows(":001"), ElementsAre("►  INTERRUZIONE CICLO CONTINUO 001:001   A.VOC",
                                          "►  RIPRODUZIONE IN CORSO 001:001   A.VOC"));
    EXPECT_TRUE(Shows("Formato:  BLOCCHI MULTIPLI"));
    ExpectPitch(2, 3, 200);
    // The check starts 0.3 seconds after the key, which leaves room for the pass of the loop that
    // is under way.
    ExpectPitch(3.3, 5, 400);
    EXPECT_THAT(transcript.Lines("end"), ElementsAre("0"));
}

TEST_F(Playing, TransposingByTwelveDoublesThePitchUntilTheNextEntry)
{
    // The delay 0x82 0x20 is 2 · 128 + 32 = 288 ticks, three seconds at 96 ticks to the second.
    // The closing 69, 0 reuses the note-on status, and velocity 0 ends the note.
    const std::string held = Bytes({0, 0x90, 69, 127, 0x82, 0x20, 69, 0}); // for three seconds
    for (const auto& [name, bytes] : {std::pair("A.MID", Midi(held)), {"A.CMF", Cmf(held)}}) {
        SCOPED_TRACE(name);
        machine.Write(std::string("C:\\") + name, bytes);
        // Fourteen presses must stop at 12 semitones, one octave, so 440 Hz becomes 880. The same
        // file follows as the second entry and must be back at 440.
        Play({name, name}, "wait 1\n" + Times(14, "Right") + "screen\nwait 20");
        EXPECT_TRUE(Shows("►  TRASPONE : 12"));
        ExpectPitch(0.1, 1, 440);
        ExpectPitch(2, 3, 880);
        ExpectPitch(4, 6, 440);
        EXPECT_NEAR(heard.Length(), 6.65, 0.1);
    }
}

TEST_F(Playing, TwentyStepsOfTempoDoubleTheSpeedOfMidiAlone)
{
    const std::string notes = Note() + Note() + Note() + Note();
    machine.Write("C:\\A.MID", Midi(notes));
    machine.Write("C:\\A.CMF", Cmf(notes));

    // Twenty-five presses stop at 20. Four seconds of notes then take two, plus a short tail,
    // while the pitch stays at 440.
    Play({"A.MID"}, Times(25, "Up") + "screen\nwait 20");
    EXPECT_TRUE(Shows("►  TEMPO : 20"));
    EXPECT_NEAR(heard.Length(), 2.25, 0.1);
    ExpectPitch(0.1, 2, 440);

    // Neither key may change anything for a CMF: the status line stays and the four notes keep
    // their four seconds.
    Play({"A.CMF"}, "key Up m\nscreen\nwait 20");
    EXPECT_TRUE(Shows("►  RIPRODUZIONE IN CORSO"));
    EXPECT_NEAR(heard.Length(), 4.3, 0.1);
}

TEST_F(Playing, EachMapperPlaysItsOwnChannels)
{
    // An empty text event after 48 ticks gives half a second of silence, so the keys have acted
    // before the note begins.
    const std::string rest = Bytes({48, 0xFF, 1, 0});
    machine.Write("C:\\LOW.MID", Midi(rest + Note(2), 2));
    machine.Write("C:\\HIGH.MID", Midi(rest + Note(12), 12));
    const std::vector<std::tuple<int, std::string, bool, bool>> cases = {
        {1, "Extended MIDI", true, false}, {2, "Basic MIDI", false, true}, {3, "General MIDI", true, true}};
    for (const auto& [presses, name, low, high] : cases) {
        // The second screen falls in the second file: its format line still names the mapper, so
        // the choice outlives the entry, while the message about it is gone.
        Play({"LOW.MID", "HIGH.MID"}, Times(presses, "m") + "screen\nwait 2\nscreen\nwait 9");
        EXPECT_THAT(Rows(name), ElementsAre("Formato:    " + name, "►  " + name, "Formato:    " + name));
        EXPECT_EQ(heard.Between(0.6, 1.4).Decibels() > 40, low) << name;
        EXPECT_EQ(heard.Between(2.5, 3.2).Decibels() > 40, high) << name;
    }
}

} // namespace
} // namespace zelto::test
