// A rename that the services program carries beside its hook bodies, though none of its services renames
// anything.
#pragma once

#include "platform/folder.h"

namespace zelto::vuvoved {

// Within a drive; an existing file of the new name is never replaced.
platform::Status RinominaFile(std::string_view vecchio, std::string_view nuovo);

} // namespace zelto::vuvoved
