// Drives: host folders under a letter. A and B are removable. The current drive and each drive's current
// folder outlive the program.
#pragma once

#include "platform/result.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace zelto::platform {

enum class DriveKind { Absent, Removable, Fixed };

struct DriveSpace {
    std::int64_t total = 0;
    std::int64_t free = 0;
    int clusterSize = 0;
};

struct Volume {
    std::string label;
    std::uint32_t serialNumber = 0;
};

enum class CriticalCode { WriteProtected = 0, NotReady = 2 };

struct CriticalError {
    char drive = 'A';
    CriticalCode code = CriticalCode::NotReady;
};

DriveKind KindOfDrive(char letter);
Result<DriveSpace> SpaceOnDrive(char letter);
Result<Volume> ReadVolume(char letter);
Status SetVolumeLabel(char letter, std::string_view label);

char CurrentDrive();
Status SetCurrentDrive(char letter);

// Without the drive and the leading backslash: empty for the root.
Result<std::string> CurrentFolder(char letter);
Status SetCurrentFolder(std::string_view path);

// The last failure of a drive that was not ready or write-protected, which this call forgets.
std::optional<CriticalError> TakeCriticalError();

} // namespace zelto::platform
