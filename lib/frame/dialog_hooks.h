// The hook slots that the menus and the fields call, and the whole set that a program hands to its start.
#pragma once

#include "lib/field/field.h"
#include "lib/field/history.h"
#include "lib/frame/hooks.h"
#include "lib/menu/marks.h"
#include "lib/menu/menu_file.h"

namespace zelto {

struct AgganciDialoghi {
    // May correct the value and move the cursor. A body that refuses says why.
    bool (*ValidaCampo)(std::string& valore, std::string_view tipo,
                        int& posizione) = [](std::string&, std::string_view, int&) { return true; };

    void (*SelezionaVoci)(const Selezione& selezione, MarcheMenu& marche) = zelto::SelezionaVoci;
    void (*CopiaAppunti)(std::string_view testo) = zelto::CopiaAppunti;
    std::string (*DettaglioFile)(std::string_view dettaglio) = zelto::DettaglioFile;
    VoceMenu (*LeggiVoce)(std::span<const VoceMenu> voci, int indice, TipoLista tipo) = zelto::LeggiVoce;
    VoceMenu (*VoceDaFile)(int indice, TipoLista tipo) = zelto::VoceDaFile;
    EsitoCampo (*ChiediCampo)(const Campo& campo) = EditaCampo;
};

inline AgganciDialoghi agganciDialoghi;

struct Agganci {
    AgganciNucleo nucleo;
    AgganciDialoghi dialoghi;
};

// For a program that lists no files: their names are spoken as they stand, and they have no details.
Agganci AgganciSenzaFile();

} // namespace zelto
