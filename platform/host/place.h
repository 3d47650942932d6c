// Where a DOS path leads on the host. The walk goes from the drive's root one open folder at a time and
// follows no link, so nothing can take it out of the drive.
#pragma once

#include "platform/host/listing.h"
#include "platform/host/path.h"

namespace zelto::platform::host {

struct Place {
    Path path;                  // with the 8.3 name of all that exists
    Handle folder;              // the one that holds the last name; for the root, the root itself
    std::optional<Entry> entry; // nothing when the last name does not exist

    // The entry's, or the one to create it with.
    std::string HostName() const;

    // Whether a file or folder can be created here.
    Status CheckVacant() const;
};

// Against the current drive and folders.
Result<Path> Resolve(std::string_view text);

Result<Place> Locate(Path path, DosError whenNotReady = DosError::PathNotFound);
Result<Place> Locate(std::string_view text, DosError whenNotReady = DosError::PathNotFound);

// PathNotFound unless the place is a folder.
Result<Handle> Enter(const Place& place);

} // namespace zelto::platform::host
