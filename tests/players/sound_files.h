// Small sound files, byte by byte.
#pragma once

#include "platform/frame.h"

#include <initializer_list>
#include <numbers>
#include <string>

namespace zelto::test {

// Takes ints so that values above 127 and sums such as 0x90 + channel need no cast; each is cut to
// its low 8 bits.
inline std::string Bytes(std::initializer_list<int> values)
{
    return {values.begin(), values.end()};
}

// Low byte first, as WAV, VOC and CMF want it: Little(300, 2) gives 0x2C, 0x01. Bits above `width`
// bytes are dropped.
inline std::string Little(std::int64_t value, int width)
{
    std::string bytes;
    for (int byte = 0; byte < width; ++byte)
        bytes += static_cast<char>(value >> 8 * byte);
    return bytes;
}

// High byte first, for the fields of a MIDI file.
inline std::string Big(std::int64_t value, int width)
{
    const std::string little = Little(value, width);
    return {little.rbegin(), little.rend()};
}

// Unsigned 8-bit mono at 10 kHz, which is a time constant of 156.
inline std::string Sine8(double hertz, double seconds)
{
    // Silence is 128 in unsigned samples, and the swing of 100 keeps them between 28 and 228, so
    // nothing overflows. A tenth of a second gives 1000 samples.
    std::string samples;
    for (int i = 0; i < std::lround(seconds * 10'000); ++i)
        samples +=
            static_cast<char>(std::lround(128 + 100 * std::sin(2 * std::numbers::pi * hertz * i / 10'000)));
    return samples;
}

// Writes the 44 bytes before the samples. `dataSize` is taken on trust, so the caller must append
// that many bytes. The size after RIFF omits its own first 8 bytes: 44 - 8 = 36, plus the data.
inline std::string WavHeader(std::int64_t dataSize, int rate = 10'000, int channels = 1, int bits = 8,
                             int tag = 1)
{
    return "RIFF" + Little(dataSize + 36, 4) + "WAVEfmt " + Little(16, 4) + Little(tag, 2) +
           Little(channels, 2) + Little(rate, 4) + Little(rate * channels * bits / 8, 4) +
           Little(channels * bits / 8, 2) + Little(bits, 2) + "data" + Little(dataSize, 4);
}

// The defaults of WavHeader describe just what Sine8 produces, so the two must change together.
inline std::string Wav(double hertz, double seconds)
{
    const std::string samples = Sine8(hertz, seconds);
    return WavHeader(std::ssize(samples)) + samples;
}

// One byte of type, three of length, then the contents; a block without contents, such as the end
// of a loop, has length 0.
inline std::string VocBlock(int type, const std::string& contents = {})
{
    return Little(type, 1) + Little(std::ssize(contents), 3) + contents;
}

inline std::string VocSound(double hertz, double seconds)
{
    // The time constant is 256 - 1,000,000 / 10,000 = 156; the 0 after it marks plain 8-bit
    // samples.
    return VocBlock(1, Bytes({156, 0}) + Sine8(hertz, seconds));
}

// The blocks must start at offset 26. Dots fill the header, so a test that plays such a file
// relies on the player not asking for its signature. The final zero is the block type that ends
// the file.
inline std::string Voc(const std::string& blocks)
{
    return std::string(26, '.') + blocks + '\0';
}

// The A above middle C, held for a second at 96 ticks to the second.
inline std::string Note(int channel = 0, int key = 69)
{
    // The second event leaves out its status byte and so repeats the note-on; velocity 0 makes it
    // the release.
    return Bytes({0, 0x90 + channel, key, 127, 96, key, 0});
}

inline const std::string endOfTrack = Bytes({0, 0xFF, 0x2F, 0});

inline std::string MidiTrack(const std::string& events)
{
    // The length counts the end mark too, or a reader would stop before it.
    return "MTrk" + Big(std::ssize(events + endOfTrack), 4) + events + endOfTrack;
}

// No tempo is set, so the standard 120 quarters a minute hold: 2 a second at 48 ticks make 96
// ticks to the second, the same as the default of Cmf.
inline std::string MidiHeader(int format = 1, int division = 48)
{
    return "MThd" + Big(6, 4) + Big(format, 2) + Big(1, 2) + Big(division, 2);
}

// On an ocarina, whose pitch is plain to hear.
inline std::string Midi(const std::string& events, int channel = 0)
{
    return MidiHeader() + MidiTrack(Bytes({0, 0xC0 + channel, 79}) + events);
}

// A bare sine wave, at that multiple of the note's frequency.
inline std::string FmInstrument(int multiple = 1)
{
    return Bytes({0x21, 0x20 + multiple, 0x3F, 0, 0, 0xF0, 0x0F, 0x0F, 0, 0, 0, 0, 0, 0, 0, 0});
}

inline std::string Cmf(const std::string& events, const std::string& instruments = FmInstrument(),
                       int ticksPerSecond = 96)
{
    // The header is 40 bytes long, so instruments start there and the music follows them, at 56
    // for one instrument of 16 bytes. Without instruments their offset is 0 and the music starts
    // at 40.
    return "CTMF" + Little(0x101, 2) + Little(instruments.empty() ? 0 : 40, 2) +
           Little(40 + std::ssize(instruments), 2) + Little(48, 2) + Little(ticksPerSecond, 2) +
           std::string(22, '\0') + Little(std::ssize(instruments) / 16, 2) + Little(120, 2) + instruments +
           events + endOfTrack;
}

} // namespace zelto::test
