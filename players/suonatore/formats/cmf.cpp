/*
 * Checks the header of a CMF file and cuts out views of its instruments and its music.
 */
#include "players/suonatore/formats/cmf.h"

#include "players/suonatore/formats/bytes.h"

namespace zelto::suonatore {

std::optional<FileCmf> LeggiCmf(std::string_view file)
{
    constexpr std::size_t intestazione = 37;
    const std::size_t inizioStrumenti = LittleEndian(file, 6, 2);
    const std::size_t inizioMusica = LittleEndian(file, 8, 2);
    const std::int64_t tickAlSecondo = LittleEndian(file, 12, 2);
    const std::size_t byteStrumenti = Byte(file, 36) * bytePerStrumento;

    // This also catches a short header, whose missing bytes read as zero: no start can be at least
    // 37 and still lie in a file of 30 bytes.
    const auto nelFile = [&](std::size_t inizio, std::size_t lunghezza) {
        return inizio >= intestazione && inizio + lunghezza <= file.size();
    };
    if (tickAlSecondo == 0 || !nelFile(inizioMusica, 1))
        return std::nullopt;

    // At 96 ticks a second the divisor is 1193180 / 96 = 12428, rounded down.
    FileCmf cmf{.divisore = static_cast<std::uint16_t>(clockDelTimer / tickAlSecondo),
                .musica = file.substr(inizioMusica)};
    if (inizioStrumenti != 0) {
        if (!nelFile(inizioStrumenti, byteStrumenti))
            return std::nullopt;
        cmf.strumenti = file.substr(inizioStrumenti, byteStrumenti);
    }
    return cmf;
}

} // namespace zelto::suonatore
