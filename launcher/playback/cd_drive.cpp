/*
 * Plays a disc sector by sector: Play, Stop and Resume steer the motion, while MixInto takes the
 * frames and moves the address on. They share the motion, the address and the open disc under one
 * mutex, which the private helpers expect to be held already. Load opens the disc when Read or
 * Play needs it, and TrackAt and IsSound rely on its having succeeded.
 */
#include "launcher/playback/cd_drive.h"

namespace zelto::launcher {

using platform::CdError;

platform::CdState CdDrive::Read()
{
    const std::lock_guard lock(mutex_);
    if (const CdError error = Load(); error != CdError::None)
        return {.error = error};
    // Finished still counts as under way; it takes a Stop to end that.
    return {.contents = disc_->contents,
            .address = address_,
            .track = TrackAt(address_),
            .paused = motion_ == Motion::Paused,
            .underWay = motion_ != Motion::Stopped};
}

CdError CdDrive::Play(int address)
{
    const std::lock_guard lock(mutex_);
    if (const CdError error = Load(); error != CdError::None)
        return error;
    // A refused address leaves whatever was playing untouched.
    if (!IsSound(address))
        return CdError::SectorNotFound;
    address_ = address;
    framesHeard_ = 0;
    motion_ = Motion::Playing;
    return CdError::None;
}

// The first call pauses and a second one stops for good, after which Resume fails.
CdError CdDrive::Stop()
{
    const std::lock_guard lock(mutex_);
    motion_ = motion_ == Motion::Playing ? Motion::Paused : Motion::Stopped;
    return disc_ ? CdError::None : CdError::NotReady;
}

CdError CdDrive::Resume()
{
    const std::lock_guard lock(mutex_);
    if (motion_ != Motion::Paused)
        return CdError::GeneralFailure;
    motion_ = Motion::Playing;
    return CdError::None;
}

bool CdDrive::Playing()
{
    const std::lock_guard lock(mutex_);
    return motion_ == Motion::Playing;
}

void CdDrive::MixInto(std::span<platform::Frame> frames)
{
    const std::lock_guard lock(mutex_);
    for (platform::Frame& frame : frames) {
        // A sector is loaded only at its first frame. If it is not there yet, the remaining frames
        // stay as they were and the next call tries the same address again.
        if (motion_ != Motion::Playing || (framesHeard_ == 0 && !LoadSector()))
            return;
        frame += sector_[framesHeard_];
        if (++framesHeard_ == sector_.size()) {
            framesHeard_ = 0;
            ++address_;
        }
    }
}

// A disc that is not being played may have been changed, so it is looked at afresh.
CdError CdDrive::Load()
{
    if (motion_ == Motion::Playing || motion_ == Motion::Paused)
        return CdError::None;
    // Dropped first, so that a failure below leaves no disc and Stop answers NotReady.
    disc_.reset();
    if (!Present())
        return CdError::UnknownUnit;

    std::error_code ignored;
    OpenedDisc opened = is_regular_file(path_, ignored) ? OpenCueImage(path_) : OpenHostDisc(path_);
    if (const auto* error = std::get_if<CdError>(&opened))
        return *error;
    disc_ = std::get<0>(std::move(opened));
    return CdError::None;
}

// With tracks at 150 and 5000, address 4999 belongs to the first and 5000 to the second.
int CdDrive::TrackAt(int address) const
{
    const platform::CdContents& contents = disc_->contents;
    int track = contents.lastTrack;
    while (track > contents.firstTrack && address < contents.trackStarts[track])
        --track;
    return track;
}

bool CdDrive::IsSound(int address) const
{
    return address >= leadIn && address < disc_->contents.leadOut && !disc_->dataTracks[TrackAt(address)];
}

// Reaching the lead-out or a data track ends the play just as a failed read does; NotYet leaves it
// playing.
bool CdDrive::LoadSector()
{
    const Disc::Reading reading = IsSound(address_) ? disc_->Read(address_, sector_) : Disc::Reading::Failed;
    if (reading == Disc::Reading::Failed)
        motion_ = Motion::Finished;
    return reading == Disc::Reading::Done;
}

} // namespace zelto::launcher
