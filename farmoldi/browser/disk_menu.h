// The menu of the disks.
#pragma once

#include <optional>
#include <string_view>

namespace zelto::farmoldi {

struct DiscoScelto {
    char unita = 'C';
    bool allaRadice = false; // it was taken with "\"
    bool nuovo = false;      // the disk that is yet to be put in
};

// Opens on the drive of a path. With nuovoDisco, also offers a disk that will replace the one in that drive.
std::optional<DiscoScelto> MenuDisco(std::string_view percorso, std::string_view codaTitolo = {},
                                     std::optional<char> nuovoDisco = {});

} // namespace zelto::farmoldi
