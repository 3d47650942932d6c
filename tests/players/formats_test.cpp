/*
 * Feeds hand-built VOC, WAV, MIDI and CMF files to the parsers and listens to what comes out.
 * Sampled formats are opened through a Reader and rendered to frames; CMF music goes through the
 * FM synthesiser and a sequence first. Length, pitch and silence of the result then show whether
 * blocks, tempo and instruments were understood. The last test damages such files and checks that
 * the parsers still return.
 */
#include "players/suonatore/drivers/fm_synthesiser.h"
#include "players/suonatore/formats/cmf.h"
#include "players/suonatore/formats/voc.h"
#include "players/suonatore/formats/wav.h"
#include "tests/audio/listening.h"
#include "tests/players/sound_files.h"

#include <random>

#include <gmock/gmock.h>

namespace zelto::suonatore {
namespace {

using namespace test;

// Captures a copy of the file, so a temporary may be passed. Reading at or beyond the end gives an
// empty string, where substr alone would throw for an offset past the end; a read that starts
// inside is cut short.
LeggiByte Reader(const std::string& file)
{
    return [file](std::int64_t offset, int count) {
        return offset < std::ssize(file) ? file.substr(offset, count) : "";
    };
}

// Asks for all the frames in a single call and keeps the number Genera returns, so Length tells
// where the source ended. A source that goes on longer is cut at the given seconds.
Sound Render(Sorgente& source, double seconds = 10)
{
    Sound sound{std::vector<platform::Frame>(platform::FramesIn(platform::Seconds(seconds)))};
    sound.frames.resize(source.Genera(sound.frames));
    return sound;
}

// The count is of repeats after the first turn: 2 plays the blocks three times. 0xFFFF repeats
// without end.
std::string Repeated(int count, const std::string& blocks)
{
    return VocBlock(6, Little(count, 2)) + blocks + VocBlock(7);
}

std::string NewVocSound(int rate, int bits, int channels, int code, const std::string& samples)
{
    return VocBlock(9, Little(rate, 4) + Bytes({bits, channels}) + Little(code, 2) + Little(0, 4) + samples);
}

TEST(Voc, TheHeaderTellsTheFirstBlocksFormat)
{
    const std::string samples(40, '\x80');
    const std::string extended = VocBlock(8, Little(59'731, 2) + Bytes({0, 1}));
    // Old blocks store a rate as a divisor: 1,000,000 / (256 - 166) = 11,111. The extended block
    // uses 256,000,000 / (65,536 - 59,731), halved for two channels, which gives 22,049, and it
    // overrides the rate and format of the block after it.
    const std::vector<std::tuple<std::string, Formato, bool>> cases = {
        {VocBlock(1, Bytes({166, 0}) + samples), {0, Codifica::Pcm, 8, 1, 11'111}, false},
        {VocBlock(1, Bytes({166, 2}) + samples) + VocBlock(2), {0, Codifica::Adpcm3, 3, 1, 11'111}, true},
        {extended + VocBlock(1, Bytes({0, 0}) + samples), {0, Codifica::Pcm, 8, 2, 22'049}, false},
        {NewVocSound(96'000, 8, 2, 6, samples), {6, Codifica::ALaw, 8, 2, 96'000}, false},
        {VocBlock(5, "testo") + VocSound(440, 0.1), {}, true},
    };
    for (const auto& [blocks, format, several] : cases) {
        const auto header = LeggiIntestazioneVoc(Reader(Voc(blocks)));
        ASSERT_TRUE(header);
        EXPECT_EQ(header->formato, format);
        EXPECT_EQ(header->piuBlocchi, several);
    }

    // These are refused: bytes that form no header, a file cut inside its first sound block, and
    // one with three extended blocks before any sound.
    for (const std::string& file :
         {std::string(29, '\1'), Voc(NewVocSound(8000, 8, 1, 0, samples)).substr(0, 36),
          Voc(extended + extended + extended + VocSound(440, 0.1))})
        EXPECT_FALSE(LeggiIntestazioneVoc(Reader(file)));
}

TEST(Voc, SoundSilenceAndRepetitionFollowEachOther)
{
    // The block stores one less than its length: 3,000 samples at 1,000,000 / (256 - 156) = 10,000
    // Hz last 0.3 seconds.
    const std::string silence = VocBlock(3, Little(2'999, 2) + Bytes({156}));
    const Sound sound = Render(*ApriVoc(
        Reader(Voc(VocBlock(5, "titolo") + VocSound(200, 0.2) + VocBlock(2, Sine8(300, 0.2)) + silence +
                   Repeated(2, VocSound(400, 0.1)) + VocBlock(4, "  ") + VocSound(500, 0.2)))));
    // 0.2 + 0.2 + 0.3 of silence + three turns of 0.1 + 0.2 = 1.2 seconds.
    EXPECT_NEAR(sound.Length(), 1.2, 0.001);
    EXPECT_TRUE(sound.Between(0.401, 0.699).Silent());
    for (const auto& [start, hertz] : {std::pair(0.0, 200), {0.2, 300}, {0.8, 400}, {1.0, 500}})
        EXPECT_NEAR(sound.Between(start, start + 0.2).Pitch(), hertz, hertz * 0.02);
}

TEST(Voc, AFrameMayBeSplitBetweenTwoBlocks)
{
    std::string samples;
    for (int i = 0; i < 100; ++i)
        samples += Little(1000, 2) + Little(-2000, 2);
    // A frame takes 4 bytes, so a cut at 203 leaves 50 frames and 3 bytes in the first block. If
    // those bytes were dropped, the second block would be read out of step and about half the
    // frames would be wrong.
    const Sound sound = Render(*ApriVoc(Reader(
        Voc(NewVocSound(44'100, 16, 2, 4, samples.substr(0, 203)) + VocBlock(2, samples.substr(203))))));
    EXPECT_EQ(std::ranges::count(sound.frames, platform::Frame{1000, -2000}), 99);
}

TEST(Voc, AnEndlessLoopIsLeftAtOnceOrAtTheEndOfItsTurn)
{
    // A turn lasts 3 seconds, so after 6.2 the third is 0.2 in. Left at once, what remains is the
    // closing 0.2, plus at most the block in progress; otherwise 2.8 seconds of the turn come
    // first.
    for (const auto& [atOnce, rest] : {std::pair(true, 0.2), {false, 3.0}}) {
        std::string turn;
        for (int i = 0; i < 30; ++i)
            turn += VocSound(200, 0.1);
        const auto source = ApriVoc(Reader(Voc(Repeated(0xFFFF, turn) + VocSound(400, 0.2))));
        EXPECT_NEAR(Render(*source, 6.2).Length(), 6.2, 0.001);
        source->InterrompiRipetizione(atOnce);
        EXPECT_NEAR(Render(*source).Length(), rest, 0.101);
    }
    // A loop without any sound in it has to end, or a single call would never return.
    EXPECT_LT(Render(*ApriVoc(Reader(Voc(VocSound(200, 0.1) + Repeated(0xFFFF, VocBlock(5)))))).Length(),
              0.2);
}

TEST(Wav, SignaturesAreNotCheckedAndOtherChunksAreNotPlayed)
{
    const std::string plain = Wav(440, 0.5);
    // The odd size 5001 is followed by a padding byte, hence the 5002 characters.
    const std::string chunk = "LIST" + Little(5001, 4) + std::string(5002, 'x');
    for (const std::string& file :
         {std::string(20, '?') + plain.substr(20, 16) + std::string(8, '?') + plain.substr(44),
          plain.substr(0, 12) + chunk + plain.substr(12, 24) + chunk + plain.substr(36) + chunk}) {
        const Sound sound = Render(*ApriWav(Reader(file)));
        EXPECT_NEAR(sound.Length(), 0.5, 0.001);
        EXPECT_NEAR(sound.Pitch(), 440, 5);
    }
}

TEST(Midi, TracksAreMergedInSecondsByTheTempoChanges)
{
    const std::string faster = Bytes({96, 0xFF, 0x51, 3}) + Big(250'000, 3);
    const std::string exclusive = Bytes({0, 0xF0, 2, 0x7E, 0xF7});
    const std::string tracks =
        MidiTrack(faster) + "XTRA" + Big(1, 4) + "?" + MidiTrack(exclusive + Note() + Note(1));
    const auto times = [&](const std::string& header) {
        const Partitura score = LeggiMidi(header + tracks).value();
        std::vector<double> instants;
        for (const Evento& event : score.eventi)
            instants.push_back(std::round(event.istante * 1000));
        return instants;
    };
    // The first 96 ticks take 1 second, and the new tempo halves the time of the next 96. Format 1
    // runs the tracks together; format 2 plays them one after the other, so the notes start a
    // second later.
    EXPECT_THAT(times(MidiHeader(1)), testing::ElementsAre(0, 1000, 1000, 1500));
    EXPECT_THAT(times(MidiHeader(2)), testing::ElementsAre(1000, 1500, 1500, 2000));
    // Here 24 * 8 = 192 ticks make a second whatever the tempo, so 96 ticks last 0.5.
    EXPECT_THAT(times(MidiHeader(1, 0xE8'08)),
                testing::ElementsAre(0, 500, 500, 1000)); // 24 frames of 8 ticks

    for (const std::string& file : {MidiHeader(), MidiHeader(1, 0) + tracks, tracks})
        EXPECT_FALSE(LeggiMidi(file));
}

TEST(Cmf, AHeaderThatMakesNoSenseIsRefused)
{
    const std::string file = Cmf(Note());
    EXPECT_EQ(LeggiCmf(file).value().divisore, 12'428);
    EXPECT_FALSE(LeggiCmf(Cmf(Note(), "")).value().strumenti);

    const auto patched = [&](std::size_t offset, int value) {
        return std::string(file).replace(offset, 2, Little(value, 2));
    };
    // In turn: a cut header, a zero tick rate, music and instruments placed beyond the end, and
    // more instruments claimed than the file holds.
    for (const std::string& bad :
         {file.substr(0, 30), patched(12, 0), patched(8, 5000), patched(6, 5000), patched(36, 9)})
        EXPECT_FALSE(LeggiCmf(bad));
}

Sound RenderFm(const std::string& events, const std::string& instruments, double seconds = 10)
{
    const auto synthesiser = CreaSintetizzatoreFm(instruments);
    // The sequence plays through the synthesiser, which is declared first so that it is destroyed
    // last.
    Sequenza sequence(LeggiTraccia(events, 1.0 / 96), *synthesiser);
    return Render(sequence, seconds);
}

TEST(Cmf, InstrumentsBendsDrumsAndATenthNoteAreHeard)
{
    const std::string two = FmInstrument() + FmInstrument(2);
    // Program 1 picks the second instrument, which sounds at twice the pitch: 880 for a note of
    // 440.
    EXPECT_NEAR(RenderFm(Bytes({0, 0xC0, 1}) + Note(), two).Pitch(), 880, 10);
    // The controller at 127 lowers the note by a semitone: 440 / 1.0595 = 415.
    EXPECT_NEAR(RenderFm(Bytes({0, 0xB0, 0x69, 127}) + Note(), two).Pitch(), 415, 5);
    EXPECT_TRUE(RenderFm(Note(), two).Between(1.05, 2).Silent());

    std::string chord;
    // Nine faint notes are held, and the tenth must still be heard above them.
    for (int key = 40; key < 49; ++key)
        chord += Bytes({0, 0x90, key, 1});
    EXPECT_NEAR(RenderFm(chord + Note(), two).Pitch(), 440, 5);

    for (int channel = 0; channel < numeroCanali; ++channel)
        EXPECT_GT(RenderFm(Bytes({0, 0xB0, 0x67, 1}) + Note(channel, 48), "", 0.2).Decibels(), 45) << channel;
}

// Whatever the bytes, each call comes back soon, with all that was asked or with the end.
TEST(Formats, CutAndDamagedFilesNeitherCrashNorHang)
{
    const auto play = [](const std::string& file) {
        constexpr double seconds = 0.02;
        LeggiIntestazioneVoc(Reader(file));
        // Each file goes to both openers, whatever its real format, so they also meet foreign
        // data.
        for (const auto& source : {ApriWav(Reader(file)), ApriVoc(Reader(file))}) {
            if (source)
                Render(*source, seconds);
        }
        if (const auto score = LeggiMidi(file)) {
            EXPECT_TRUE(std::ranges::is_sorted(score->eventi, {}, &Evento::istante));
        }
        if (const auto cmf = LeggiCmf(file))
            RenderFm(std::string(cmf->musica), std::string(cmf->strumenti.value_or("")), seconds / 10);
    };

    // A fixed seed gives the same damage on each run, so a failure can be repeated.
    std::mt19937 random(1);
    const std::string music =
        Bytes({0, 0xB0, 0x67, 1, 0, 0xE0, 1, 2, 0, 0x9B, 3, 4, 0, 0xFF, 0x51, 3, 1, 2, 3}) + Note();
    const std::string blocks = VocBlock(8, Bytes({0, 200, 0, 1})) + VocSound(440, 0.001) +
                               VocBlock(3, "\1\1\1") + NewVocSound(8000, 16, 2, 4, "abcde") +
                               VocBlock(2, "f");
    for (const std::string& file :
         {Wav(440, 0.002), Voc(Repeated(0xFFFF, blocks)), Midi(music), Cmf(music)}) {
        for (std::size_t length = 0; length < file.size(); ++length)
            play(file.substr(0, length));
        for (int round = 0; round < 1500; ++round) {
            std::string damaged = file;
            // Changes 1 to 12 bytes; about half the new values are below 10, the range of the VOC
            // block kinds.
            for (int i = 0; i <= round % 12; ++i)
                damaged[random() % file.size()] =
                    static_cast<char>(random() % 2 == 0 ? random() : random() % 10);
            play(damaged);
        }
    }
}

} // namespace
} // namespace zelto::suonatore
