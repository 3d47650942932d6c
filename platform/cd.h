// The audio CD drive. It belongs to the launcher, so a disc plays on after the program that started it.
// Addresses count sectors from the start of the disc.
#pragma once

#include <array>

namespace zelto::platform {

inline constexpr int sectorsPerSecond = 75;
inline constexpr int maxTracks = 99;

// The DOS numbers of a device's errors.
enum class CdError {
    None = 0,
    UnknownUnit = 1,
    NotReady = 2,
    SeekFailed = 6,
    UnknownMedium = 7,
    SectorNotFound = 8, // also for a sector of a data track
    ReadFault = 11,
    GeneralFailure = 12,
    DiscChanged = 15,
};

struct CdContents {
    int firstTrack = 0;
    int lastTrack = 0;
    std::array<int, maxTracks + 1> trackStarts{}; // by track number
    int leadOut = 0;
};

struct CdState {
    CdError error = CdError::None; // the rest holds only without one
    CdContents contents;
    int address = 0;
    int track = 0;
    bool paused = false;
    bool underWay = false; // a play was started and has not been ended by two stops

    int SecondInTrack() const
    {
        return address > contents.trackStarts[track]
                   ? (address - contents.trackStarts[track]) / sectorsPerSecond
                   : 0;
    }
};

bool CdDrivePresent();
CdState ReadCd();

// Plays from there to the end of the disc, or to its next data track.
CdError PlayCd(int address);

// The first stop pauses, and a second one ends the play.
CdError StopCd();
CdError ResumeCd();

} // namespace zelto::platform
