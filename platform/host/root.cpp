/*
 * Finds the host folder of a drive letter in the shared device table and opens it. When a drive is
 * not ready or is write-protected, the critical record says so, for a caller to consult after the
 * error. LastError translates errno and must be called before anything else can change it.
 */
#include "platform/host/root.h"

#include "platform/host/listing.h"
#include "platform/host/names.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>

namespace zelto::platform::host {

link::DriveSlot* SlotOf(char letter)
{
    letter = UpperCase(letter);
    if (letter < 'A' || letter > 'Z')
        return nullptr;
    // "c" becomes "C" and takes the slot at index 2. A slot without a root path is not mapped.
    link::DriveSlot& slot = link::SharedDevices().drives[letter - 'A'];
    return slot.root[0] != '\0' ? &slot : nullptr;
}

Result<Handle> OpenRoot(char letter, DosError whenNotReady)
{
    const link::DriveSlot* slot = SlotOf(letter);
    if (!slot)
        return DosError::InvalidDrive;

    Handle root(open(slot->root.data(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (root)
        return root;
    // Running out of descriptors says nothing about the drive, so it leaves no critical record.
    if (LastError() == DosError::TooManyFiles)
        return DosError::TooManyFiles;
    CriticalRecord() = {UpperCase(letter), CriticalCode::NotReady};
    return whenNotReady;
}

// The letter must be mapped, for the slot is used unchecked. A root without any write bit counts
// as protected, and so does a read-only mount.
bool RefusesWrites(char letter)
{
    const char* root = SlotOf(letter)->root.data();
    struct stat status {};
    struct statvfs mount {};
    const bool refuses = (stat(root, &status) == 0 && (status.st_mode & writeBits) == 0) ||
                         (statvfs(root, &mount) == 0 && (mount.f_flag & ST_RDONLY) != 0);
    if (refuses)
        CriticalRecord() = {UpperCase(letter), CriticalCode::WriteProtected};
    return refuses;
}

// There is one record for all drives, and a new state replaces the last.
std::optional<CriticalError>& CriticalRecord()
{
    static std::optional<CriticalError> record;
    return record;
}

DosError LastError(DosError otherwise)
{
    switch (errno) {
    case ENOENT:
        return DosError::FileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
        return DosError::PathNotFound;
    case EMFILE:
    case ENFILE:
        return DosError::TooManyFiles;
    case EACCES:
    case EPERM:
    case EROFS:
        return DosError::AccessDenied;
    case EXDEV:
        return DosError::NotSameDevice;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return DosError::DiskFull;
    default:
        return otherwise;
    }
}

} // namespace zelto::platform::host
