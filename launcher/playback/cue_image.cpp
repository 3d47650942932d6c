// A CUE sheet over raw files of 2352-byte sectors. Gaps that are not in the files are left out.
#include "launcher/playback/disc.h"
#include "platform/host/handle.h"

#include <fstream>
#include <iomanip>
#include <map>
#include <sstream>

#include <fcntl.h>
#include <unistd.h>

namespace zelto::launcher {
namespace {

namespace fs = std::filesystem;

// At 75 sectors a second this is 450000. AddFile holds each file to it, so that the addresses of
// up to maxTracks files stay well within an int.
constexpr int longestDisc = 100 * 60 * platform::sectorsPerSecond;

// Fed line by line through Obey and then checked by Complete; Read counts on both having
// succeeded.
class CueImage : public Disc {
public:
    // Lines that do not bear on the sound are ignored.
    bool Obey(const std::string& line, const fs::path& folder)
    {
        std::istringstream words(line);
        std::string command;
        words >> command;
        if (command == "FILE")
            return AddFile(words, folder);
        if (command == "TRACK")
            return AddTrack(words);
        return command != "INDEX" || AddIndex(words);
    }

    // Every track starts somewhere, after the one before it and before the end.
    bool Complete() const
    {
        int previous = 0;
        for (int track = contents.firstTrack; track <= contents.lastTrack; ++track) {
            // exchange hands back the previous start while storing this one, so equal or falling
            // starts fail, and so does a start still at 0.
            if (contents.trackStarts[track] <= std::exchange(previous, contents.trackStarts[track]))
                return false;
        }
        return previous < contents.leadOut;
    }

    Reading Read(int address, Sector& sector) override
    {
        // The file that holds an address is the last one to start at or before it: with files at
        // 150 and 20150, address 20149 is sector 19999 of the first. An address below the first
        // file would step before the beginning of the map; CdDrive::IsSound keeps such addresses
        // away.
        const auto& [start, file] = *std::prev(files_.upper_bound(address));
        const off_t offset = off_t{address - start} * off_t{sizeof sector};
        return pread(file.Get(), sector.data(), sizeof sector, offset) == sizeof sector ? Reading::Done
                                                                                        : Reading::Failed;
    }

private:
    bool AddFile(std::istream& words, const fs::path& folder)
    {
        std::string name;
        std::string kind;
        // The null escape character lets backslashes in a name stand for themselves.
        words >> std::quoted(name, '"', '\0') >> kind;
        std::error_code error;
        // The division drops an incomplete last sector.
        const std::uintmax_t sectors = fs::file_size(folder / name, error) / sizeof(Sector);
        if (error || kind != "BINARY" || sectors > longestDisc || files_.size() == platform::maxTracks)
            return false;

        // The files lie end to end, with leadOut as the end so far: a first file of 20000 sectors
        // spans 150 to 20149, and the next starts at 20150.
        const int start = std::max(contents.leadOut, leadIn);
        files_[start] = platform::host::Handle(open((folder / name).c_str(), O_RDONLY | O_CLOEXEC));
        contents.leadOut = start + static_cast<int>(sectors);
        return files_[start].Get() >= 0;
    }

    bool AddTrack(std::istream& words)
    {
        int track = 0;
        std::string mode;
        words >> track >> mode;
        // A number that cannot be read is 0 and is refused. The first track may have any valid
        // number, but the others must follow it one by one.
        if (track < 1 || track > platform::maxTracks ||
            (contents.lastTrack != 0 && track != contents.lastTrack + 1))
            return false;
        if (contents.firstTrack == 0)
            contents.firstTrack = track;
        contents.lastTrack = track;
        dataTracks[track] = mode != "AUDIO";
        return true;
    }

    bool AddIndex(std::istream& words)
    {
        int index = 0;
        // Sixteen bits each keep the sum below from overflowing an int.
        std::uint16_t minute = 0;
        std::uint16_t second = 0;
        std::uint16_t sector = 0;
        char colon = 0;
        if (!(words >> index >> minute >> colon >> second >> colon >> sector) || files_.empty())
            return false;
        // Times count from the start of the latest file, and only index 1 sets the start of a
        // track. In a file at 150, 03:20:10 is (3 * 60 + 20) * 75 + 10 = 15010, so the track
        // starts at 15160.
        if (index == 1) {
            contents.trackStarts[contents.lastTrack] =
                files_.rbegin()->first + (minute * 60 + second) * platform::sectorsPerSecond + sector;
        }
        return contents.lastTrack != 0;
    }

    std::map<int, platform::host::Handle> files_; // by the address of their first sector
};

} // namespace

// NotReady means that the sheet cannot be opened; one that opens but cannot be used is an
// UnknownMedium.
OpenedDisc OpenCueImage(const fs::path& sheet)
{
    std::ifstream lines(sheet);
    if (!lines)
        return platform::CdError::NotReady;

    auto image = std::make_unique<CueImage>();
    for (std::string line; std::getline(lines, line);) {
        if (!image->Obey(line, sheet.parent_path()))
            return platform::CdError::UnknownMedium;
    }
    if (!image->Complete())
        return platform::CdError::UnknownMedium;
    return image;
}

} // namespace zelto::launcher
