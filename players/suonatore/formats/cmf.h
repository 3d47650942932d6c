// CMF files: FM instruments and one track of music.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace zelto::suonatore {

inline constexpr int clockDelTimer = 1'193'180;
inline constexpr std::size_t bytePerStrumento = 16;

// The views are into the file.
struct FileCmf {
    std::uint16_t divisore = 0;                // clocks of the timer to a tick; 0 stands for 65536
    std::optional<std::string_view> strumenti; // nothing when the driver's own are to be used
    std::string_view musica;
};

// Nothing for a short file, a clock that stands still or a block that is not where the header says.
std::optional<FileCmf> LeggiCmf(std::string_view file);

} // namespace zelto::suonatore
