// A paragraph of an HTML text, to plain text and back. The positions, counted from 1, follow their bytes.
#pragma once

#include "lib/text/attributes.h"
#include "lib/text/html.h"
#include "zavaro/store/formatter.h"

#include <vector>

namespace zelto::zavaro {

struct ParagrafoHtml {
    std::string testo;
    Allineamento allineamento = Allineamento::Nessuno;
    std::vector<std::string> collegamenti; // the targets of its links
};

// The attributes are those in force where the paragraph starts.
ParagrafoHtml LeggiHtml(std::string_view html, Attributi attributi = 0, std::span<int> posizioni = {});

// Links are not written.
std::string ScriviHtml(std::string_view testo, Allineamento allineamento, Attributi attributi = 0,
                       std::span<int> posizioni = {});

} // namespace zelto::zavaro
