/*
 * Counts the writes to a chosen path and makes one of them fail, or kills the program there. The
 * settings and the count lie in the shared devices.
 */
#include "platform/host/write_fault.h"

#include "platform/host/names.h"
#include "platform/link/devices.h"

#include <csignal>

namespace zelto::platform::host {

Status InjectedFault(std::string_view path, const std::function<void()>& firstHalf)
{
    link::Faults& faults = link::SharedDevices().faults;
    if (path.find(UpperCase(faults.path.data())) == std::string_view::npos)
        return {};

    // Only writes to a matching path count, and the first is number 1.
    const int write = ++faults.writesSoFar;
    if (write != faults.killAtWrite && write != faults.failWrite && !DiskIsMadeFull())
        return {};

    faults.fired = true;
    if (write == faults.killAtWrite) {
        if (firstHalf)
            firstHalf();
        // SIGKILL cannot be caught, so no destructor or exit handler runs.
        std::raise(SIGKILL);
    }
    return write == faults.failWrite ? DosError::WriteFault : DosError::DiskFull;
}

// With diskFullFrom at 3, two writes succeed and the third and all later ones fail; 0 turns this
// off.
bool DiskIsMadeFull()
{
    const link::Faults& faults = link::SharedDevices().faults;
    return faults.diskFullFrom > 0 && faults.writesSoFar >= faults.diskFullFrom;
}

} // namespace zelto::platform::host
