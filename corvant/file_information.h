// What is known of one file, as a spoken list.
#pragma once

#include <string>
#include <string_view>

namespace zelto::corvant {

struct RichiestaFile {
    std::string percorso;
    int pagine = 0;
    int righe = 0; // 0 when the caller knows neither

    bool operator==(const RichiestaFile&) const = default;
};

// From "path,pages,lines". The numbers may be missing, and the path may hold commas of its own.
RichiestaFile ScomponiRichiestaFile(std::string_view argomento);

void InformazioniFile(const RichiestaFile& richiesta);

} // namespace zelto::corvant
