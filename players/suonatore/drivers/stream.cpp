/*
 * Sizes and allocates the sound buffer, and tops up the platform's queue from a source. Alimenta
 * measures what is queued, then has the source fill the buffer piece by piece until the reserve is
 * reached or the source runs out.
 */
#include "players/suonatore/drivers/stream.h"

#include "players/suonatore/drivers/drivers.h"

#include <algorithm>
#include <new>

namespace zelto::suonatore {

std::size_t FrameNelBuffer(int kilobyte)
{
    return static_cast<std::size_t>(kilobyte) * 1024 / sizeof(platform::Frame);
}

std::optional<BufferDma> AllocaBufferDma(int kilobyte)
{
    try {
        return BufferDma(FrameNelBuffer(kilobyte));
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

bool Alimenta(Sorgente& sorgente, std::span<platform::Frame> buffer)
{
    // More would ride out a busier host, but a change of tempo or key is heard only after it.
    constexpr platform::Seconds scorta = 4 * intervalloDiControllo;

    const platform::Seconds inCoda = platform::SoundQueued();
    bool generato = false;
    // 2500 missing frames and a buffer of 1000 make pieces of 1000, 1000 and 500. An empty buffer
    // would loop for ever.
    for (std::size_t mancanti = platform::FramesIn(scorta - inCoda); mancanti > 0 && !buffer.empty();) {
        const auto pezzo = buffer.first(std::min(mancanti, buffer.size()));
        const std::size_t fatti = sorgente.Genera(pezzo);
        platform::QueueSound(pezzo.first(fatti));
        generato = generato || fatti > 0;
        if (fatti < pezzo.size())
            break;
        mancanti -= fatti;
    }
    // Once the source has ended, this stays true until the queue has played out.
    return generato || inCoda > platform::Seconds::zero();
}

} // namespace zelto::suonatore
