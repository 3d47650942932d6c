/*
 * Writes stereo 16-bit PCM frames to a RIFF file through a bare descriptor. The constructor puts
 * down a header for no data, and Write appends frames and then rewrites that header in place with
 * the new size. The first failed write, or a recording too long for the size fields, sets a flag
 * that turns later calls into nothing.
 */
#include "launcher/audio/wav_writer.h"

#include "launcher/errors.h"

#include <bit>
#include <iostream>
#include <stdexcept>

#include <fcntl.h>
#include <unistd.h>

namespace zelto::launcher {
namespace {

static_assert(std::endian::native == std::endian::little, "frames are written as they lie in memory");

// A little under 4 GiB, since the RIFF size counts 36 bytes of chunk headers on top of the data
// and must still fit 32 bits.
constexpr std::uint32_t largestSize = 0xFFFF'0000;

std::string Number(std::uint32_t value, int width)
{
    std::string bytes;
    // Lowest byte first: 44 as four bytes gives 2C 00 00 00.
    for (int byte = 0; byte < width; ++byte)
        bytes += static_cast<char>(value >> 8 * byte);
    return bytes;
}

std::string Header(std::uint32_t dataSize)
{
    constexpr int pcm = 1;
    constexpr int channels = 2;
    constexpr int bits = 16;
    constexpr int frameSize = sizeof(platform::Frame);
    const std::string format = Number(pcm, 2) + Number(channels, 2) + Number(platform::framesPerSecond, 4) +
                               Number(platform::framesPerSecond * frameSize, 4) + Number(frameSize, 2) +
                               Number(bits, 2);
    const std::string chunks = "WAVEfmt " + Number(format.size(), 4) + format + "data" + Number(dataSize, 4);
    return "RIFF" + Number(chunks.size() + dataSize, 4) + chunks;
}

bool WriteAll(int descriptor, std::span<const std::byte> bytes)
{
    return write(descriptor, bytes.data(), bytes.size()) == std::ssize(bytes);
}

} // namespace

WavWriter::WavWriter(const std::filesystem::path& path)
    : file_(open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666))
{
    const std::string header = Header(0);
    if (!WriteAll(file_.Get(), std::as_bytes(std::span(header))))
        throw std::runtime_error("impossibile creare la registrazione " + path.string());
}

void WavWriter::Write(std::span<const platform::Frame> frames)
{
    if (ended_)
        return;
    // Subtracting keeps the comparison from wrapping, since size_ stays at or below the limit. A
    // write that stops short counts as failed too.
    ended_ = frames.size_bytes() > largestSize - size_ || !WriteAll(file_.Get(), std::as_bytes(frames));
    if (ended_) {
        Complain(std::cerr, "la registrazione è stata interrotta");
        return;
    }

    // This fails on a pipe, whose reader has had the header already.
    size_ += frames.size_bytes();
    // pwrite leaves the file position at the end, where the next frames go.
    const std::string header = Header(size_);
    std::ignore = pwrite(file_.Get(), header.data(), header.size(), 0);
}

} // namespace zelto::launcher
