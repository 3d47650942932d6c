/*
 * Loads recorded frames and measures them. The loaders and the cutting methods each return a new
 * Sound, so measurements can be chained, as in Between, then Trimmed, then Length. Loudness and
 * pitch use the left side only, while silence is judged on both.
 */
#include "tests/audio/listening.h"

#include <fstream>
#include <optional>
#include <span>

namespace zelto::test {
namespace {

using platform::Frame;

constexpr std::size_t longestPeriod = platform::framesPerSecond / 60;
// Period compares a stretch of longestPeriod frames with itself shifted by less than
// longestPeriod, so it reads inside two of them.
constexpr std::size_t window = 2 * longestPeriod;

bool Audible(Frame frame)
{
    return std::abs(frame.left) > 8 || std::abs(frame.right) > 8;
}

// The first lag at which the wave differs from itself much less than at the shorter ones.
std::optional<double> Period(std::span<const Frame> frames)
{
    const Frame* wave = frames.data();
    double total = 0;
    double previous = 1;
    for (std::size_t lag = 1; lag < longestPeriod; ++lag) {
        double difference = 0;
        for (std::size_t i = 0; i < longestPeriod; ++i) {
            const double gap = wave[i].left - wave[i + lag].left;
            difference += gap * gap;
        }
        total += difference;
        // The difference against the average so far: about 1 where nothing repeats, near 0 at a
        // full period. Silence keeps it at 1, so no period is found.
        const double relative = total > 0 ? difference * static_cast<double>(lag) / total : 1;
        // Returns the bottom of the dip: with 0.1, 0.05 and 0.09 at lags 100 to 102, the answer is
        // 101.
        if (previous < 0.15 && relative > previous)
            return lag - 1;
        previous = relative;
    }
    return std::nullopt;
}

} // namespace

Sound Sound::FromRecording(const std::filesystem::path& path)
{
    constexpr std::size_t headerSize = 44;
    return FromRawFile(path, headerSize);
}

Sound Sound::FromRawFile(const std::filesystem::path& path, std::size_t offset)
{
    // A partial frame at the end is dropped. The file must hold at least offset bytes.
    Sound sound{std::vector<Frame>((std::filesystem::file_size(path) - offset) / sizeof(Frame))};
    std::ifstream file(path, std::ios::binary);
    file.seekg(static_cast<std::streamoff>(offset));
    file.read(reinterpret_cast<char*>(sound.frames.data()), std::ssize(sound.frames) * sizeof(Frame));
    return sound;
}

Sound Sound::Between(double from, double to) const
{
    const auto at = [&](double time) {
        // Times past the end stop at the end, so a range may safely ask for too much; from must
        // not exceed to.
        return frames.begin() + std::min(platform::FramesIn(platform::Seconds(time)), frames.size());
    };
    return {{at(from), at(to)}};
}

Sound Sound::Trimmed() const
{
    const auto first = std::ranges::find_if(frames, Audible);
    const auto last = std::find_if(frames.rbegin(), frames.rend(), Audible).base();
    // In silence first is the end and last the beginning; max turns that into an empty range.
    return {{first, std::max(first, last)}};
}

Sound Sound::Swapped() const
{
    Sound swapped = *this;
    for (Frame& frame : swapped.frames)
        std::swap(frame.left, frame.right);
    return swapped;
}

double Sound::Decibels() const
{
    double energy = 0;
    for (const Frame frame : frames)
        energy += frame.left * frame.left;
    // The mean square in decibels: a steady 100 gives 40. Silence gives minus infinity.
    return 10 * std::log10(energy / static_cast<double>(frames.size()));
}

double Sound::Pitch() const
{
    constexpr std::size_t probes = 24;
    std::vector<double> periods;
    // Windows do not overlap, and a sound shorter than one window has pitch 0.
    for (std::size_t start = 0; start + window <= frames.size();
         start += std::max(frames.size() / probes, window))
        if (const auto period = Period(std::span(frames).subspan(start, window)))
            periods.push_back(*period);
    std::ranges::sort(periods);
    return periods.empty() ? 0 : platform::framesPerSecond / periods[periods.size() / 2];
}

} // namespace zelto::test
