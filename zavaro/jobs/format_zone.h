// Formatting a zone of the current text, with the options that the user picks.
#pragma once

#include "lib/files/blocks.h"
#include "lib/text/zone.h"

namespace zelto::zavaro {

struct ParagrafiDellaZona {
    Zona zona = Zona::Testo;
    int primo = 1;
    int inizio = 1; // in the first paragraph
    int ultimo = 0;
    int fine = finoAllaFine; // in the last

    bool operator==(const ParagrafiDellaZona&) const = default;
};

// A zone that leaves nothing out is Zona::Testo.
ParagrafiDellaZona ZonaTesto(Zona zona);

// The whole text is rewritten; the paragraphs of a smaller zone become pending edits.
[[nodiscard]] bool FormattaZona(const ParagrafiDellaZona& zona, int opzioni);

void ZonaFormattazione();

} // namespace zelto::zavaro
