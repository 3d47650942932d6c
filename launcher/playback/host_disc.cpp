// A disc in a Linux drive. Its sound is read as data: drives have long had no audio cable of their own.
#include "launcher/playback/disc.h"
#include "platform/host/handle.h"

#include <future>
#include <optional>
#include <vector>

#include <fcntl.h>
#include <linux/cdrom.h>
#include <sys/ioctl.h>

namespace zelto::launcher {
namespace {

using namespace std::chrono_literals;

// Up to a second of sound; none when it could not be read.
struct Block {
    int start = 0;
    std::vector<Sector> sectors;

    int End() const { return start + static_cast<int>(sectors.size()); }
};

// A read that runs into a data track or off the disc fails whole, so a failed one is tried shorter.
Block ReadBlock(int drive, int start)
{
    Block block{.start = start};
    // With 75 sectors a second the tries are 75, 37, 18, 9, 4, 2 and 1. If 20 sectors are left, 18
    // are read here and the last 2 by the next block.
    for (int count = platform::sectorsPerSecond; count > 0; count /= 2) {
        block.sectors.resize(count);
        // The drive counts from the start of the first track, so address 150 is its sector 0.
        cdrom_read_audio request{.addr = {.lba = start - leadIn},
                                 .addr_format = CDROM_LBA,
                                 .nframes = count,
                                 .buf = reinterpret_cast<std::uint8_t*>(block.sectors.data())};
        if (ioctl(drive, CDROMREADAUDIO, &request) == 0)
            return block;
    }
    return {.start = start};
}

// Works with two blocks, the one being heard and the next, which another thread reads ahead so
// that Read can answer at once.
class HostDisc : public Disc {
public:
    // O_NONBLOCK lets the drive open even with no disc in it; ReadContents then finds that out.
    explicit HostDisc(const std::filesystem::path& device)
        : drive_(open(device.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC))
    {
    }

    bool ReadContents()
    {
        cdrom_tochdr header{};
        if (ioctl(drive_.Get(), CDROMREADTOCHDR, &header) != 0 || header.cdth_trk0 > header.cdth_trk1 ||
            header.cdth_trk1 > platform::maxTracks)
            return false;
        contents = {.firstTrack = header.cdth_trk0, .lastTrack = header.cdth_trk1};

        for (int track = contents.firstTrack; track <= contents.lastTrack; ++track) {
            const auto entry = Entry(track);
            if (!entry)
                return false;
            contents.trackStarts[track] = entry->cdte_addr.lba + leadIn;
            dataTracks[track] = (entry->cdte_ctrl & CDROM_DATA_TRACK) != 0;
        }
        // The lead-out is asked for as if it were a track, and its address is the end of the disc.
        const auto end = Entry(CDROM_LEADOUT);
        if (end)
            contents.leadOut = end->cdte_addr.lba + leadIn;
        return end.has_value();
    }

    Reading Read(int address, Sector& sector) override
    {
        // Either the block in hand has run out or the address has jumped, so the block read ahead
        // takes its place if it has arrived.
        if (!Holds(address) && coming_.valid()) {
            if (coming_.wait_for(0s) != std::future_status::ready)
                return Reading::NotYet;
            block_ = coming_.get();
            // An empty block is a failure only if it was read for this address. One left from
            // before a jump is dropped, and a new read starts below.
            if (block_.start == address && block_.sectors.empty())
                return Reading::Failed;
        }
        // Reads on from the end of the block in hand, or at the address if that block does not
        // hold it. With 150 to 224 in hand, the next read starts at 225 while these are heard;
        // after a jump to 9000, a read starts there once the pending one is done.
        if (!coming_.valid())
            coming_ = std::async(std::launch::async, ReadBlock, drive_.Get(),
                                 Holds(address) ? block_.End() : address);
        if (!Holds(address))
            return Reading::NotYet;
        sector = block_.sectors[address - block_.start];
        return Reading::Done;
    }

private:
    std::optional<cdrom_tocentry> Entry(int track) const
    {
        cdrom_tocentry entry{.cdte_track = static_cast<std::uint8_t>(track), .cdte_format = CDROM_LBA};
        if (ioctl(drive_.Get(), CDROMREADTOCENTRY, &entry) != 0)
            return std::nullopt;
        return entry;
    }

    bool Holds(int address) const { return address >= block_.start && address < block_.End(); }

    platform::host::Handle drive_;
    Block block_;
    // Declared last and so destroyed first: a future from std::async waits for its read to end,
    // and that read needs drive_ still open.
    std::future<Block> coming_;
};

} // namespace

// A device that does not open, an empty drive and an unreadable table of contents all count as
// NotReady.
OpenedDisc OpenHostDisc(const std::filesystem::path& device)
{
    auto disc = std::make_unique<HostDisc>(device);
    if (!disc->ReadContents())
        return platform::CdError::NotReady;
    return disc;
}

} // namespace zelto::launcher
