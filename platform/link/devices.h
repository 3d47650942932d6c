// What the launcher tells every program about drives and ports, and what programs leave there for the next
// one. It lies in the shared mapping, hence the fixed arrays. Private to platform/ and launcher/.
#pragma once

#include "platform/link/faults.h"

#include <array>

namespace zelto::platform::link {

// Ends in a NUL; empty when nothing is mapped.
using HostPath = std::array<char, 4096>;

struct DriveSlot {
    HostPath root{};
    std::array<char, 256> currentFolder{};
};

inline constexpr int portCount = 9;

// What the port of that number, from 1, is mapped to; empty when it is not.
inline std::string_view Mapping(const std::array<HostPath, portCount>& ports, int number)
{
    return number >= 1 && number <= portCount ? ports[number - 1].data() : "";
}

struct Devices {
    std::array<DriveSlot, 26> drives{};
    char currentDrive = 'C';
    std::array<HostPath, portCount> serialPorts{}; // COM1 first
    std::array<HostPath, portCount> printers{};    // a device, a file, or "|command"
    std::array<bool, portCount> silenceTold{};     // a synthesiser that does not answer there was announced
    Faults faults;
};

// The table of the launcher that this program runs under.
Devices& SharedDevices();

} // namespace zelto::platform::link
