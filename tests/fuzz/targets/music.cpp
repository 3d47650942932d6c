// MIDI and CMF files, read and then played for a moment on the FM chip.
#include "players/suonatore/drivers/fm_synthesiser.h"
#include "players/suonatore/formats/cmf.h"
#include "tests/fuzz/target.h"
#include "tests/players/sound_files.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace zelto::fuzz {
namespace {

using namespace suonatore;
using namespace test;

void Play(const Partitura& score, std::string_view instruments, int semitones)
{
    // Checked before playing, because the speed below is worked out from the duration and the
    // sequence takes the events in order of time.
    Require(std::ranges::is_sorted(score.eventi, {}, &Evento::istante) && std::isfinite(score.durata));
    // The limits hold for every event, whatever its kind.
    for (const Evento& event : score.eventi)
        Require(event.canale < numeroCanali && event.primo < numeroNote && event.secondo < numeroNote);

    // Fast enough for these few frames to hold every event.
    std::array<platform::Frame, 32> frames;
    const auto chip = CreaSintetizzatoreFm(instruments);
    Sequenza sequence(score, *chip);
    // If the score lasts as long as 320 frames, the speed is 1 + 320 / 32 = 11, and the full
    // buffer below covers 352 frames of score. The 1 keeps the speed above zero for an empty
    // score.
    sequence.ImpostaVelocita(1 + score.durata * platform::framesPerSecond / frames.size());
    sequence.Genera(std::span(frames).first(frames.size() / 2));
    // Half a buffer has been played by now, so the change of pitch can fall on notes that are
    // sounding.
    sequence.Trasponi(semitones);
    sequence.Genera(frames);
}

void Attempt(Input input)
{
    const int semitones = input.Number(-24, 24);
    const std::string file = input.Rest();
    // CMF is tried only when the bytes are refused as MIDI, and only CMF can bring instruments of
    // its own.
    if (const auto score = LeggiMidi(file))
        Play(*score, {}, semitones);
    else if (const auto cmf = LeggiCmf(file))
        Play(LeggiTraccia(cmf->musica, 0.01), cmf->strumenti.value_or(""), semitones);
}

Seeds Examples()
{
    const std::string tempo = Bytes({0, 0xFF, 0x51, 3, 7, 0xA1, 0x20, 0, 0xF0, 1, 0xF7, 0, 0xE0, 0, 0x50});
    // Semitones count from -24, so 30 gives 6 and 0 gives -24.
    return {Seed({30}, {Midi(Note()) + MidiTrack(tempo + Note(9))}),
            Seed({0}, {Cmf(Bytes({0, 0xB0, 0x67, 1, 0, 0x68, 9}) + Note() + Note(12, 40))})};
}

const Target target(Attempt, Examples);

} // namespace
} // namespace zelto::fuzz
