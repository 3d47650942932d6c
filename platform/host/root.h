// The host folder behind a drive letter, its two critical states, and the host's errors in DOS terms.
#pragma once

#include "platform/drive.h"
#include "platform/host/handle.h"
#include "platform/link/devices.h"

namespace zelto::platform::host {

// Null for a letter that is not mapped.
link::DriveSlot* SlotOf(char letter);

// A drive that is not ready goes into the critical record and gives `whenNotReady`.
Result<Handle> OpenRoot(char letter, DosError whenNotReady);

// Whether the drive is write-protected, which then goes into the critical record.
bool RefusesWrites(char letter);

std::optional<CriticalError>& CriticalRecord();

// What errno means after a failed call.
DosError LastError(DosError otherwise = DosError::AccessDenied);

} // namespace zelto::platform::host
