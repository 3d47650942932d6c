// VOC and WAV files, played for a moment.
#include "players/suonatore/formats/voc.h"
#include "players/suonatore/formats/wav.h"
#include "tests/fuzz/target.h"
#include "tests/players/sound_files.h"

#include <array>

namespace zelto::fuzz {
namespace {

using namespace suonatore;
using namespace test;

void Play(const std::unique_ptr<Campioni>& samples, bool atOnce)
{
    std::array<platform::Frame, 256> frames;
    // Stops when the file was refused, when a block comes back short, or after 8 blocks, 2048
    // frames in all, so a sound that repeats for ever cannot hang the try.
    for (int turn = 0; samples && turn < 8 && samples->Genera(frames) == frames.size(); ++turn) {
        // Five blocks have been generated by now, and up to three more follow the end of the
        // repetition.
        if (turn == 4)
            samples->InterrompiRipetizione(atOnce);
    }
}

void Attempt(Input input)
{
    const bool atOnce = input.Flag();
    const std::string file = input.Rest();
    // Acts as a file: a count past the end is cut short and a start past it gives nothing. A
    // negative start or count is the reader's fault.
    const LeggiByte read = [&](std::int64_t start, int count) {
        Require(start >= 0 && count >= 0);
        return start < std::ssize(file) ? file.substr(start, count) : std::string();
    };
    // The same bytes go to both formats, so a seed need not say which it is.
    LeggiIntestazioneVoc(read);
    Play(ApriVoc(read), atOnce);
    LeggiIntestazioneWav(read);
    Play(ApriWav(read), atOnce);
}

Seeds Examples()
{
    const std::string sound = VocSound(440, 0.002);
    const std::string stereo = VocBlock(9, Little(22'050, 4) + Bytes({16, 2, 4, 0, 0, 0, 0, 0}) + "abcdefgh");
    return {Seed({0}, {Wav(440, 0.004)}), Seed({0}, {WavHeader(8, 44'100, 2, 16) + "abcdefgh"}),
            Seed({1}, {Voc(VocBlock(6, Little(0xFFFF, 2)) + sound + VocBlock(3, Bytes({9, 0, 156})) +
                           VocBlock(7))}),
            Seed({0}, {Voc(VocBlock(8, Bytes({0, 200, 0, 1})) + sound + VocBlock(2, "abc") + stereo)})};
}

const Target target(Attempt, Examples);

} // namespace
} // namespace zelto::fuzz
