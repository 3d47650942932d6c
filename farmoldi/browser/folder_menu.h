// Moving about a disk, one folder at a time.
#pragma once

#include "farmoldi/browser/folder_items.h"
#include "farmoldi/browser/listing.h"
#include "farmoldi/browser/sorting.h"

#include <optional>
#include <string>

namespace zelto::farmoldi {

// Where a step-by-step choice stands.
struct Navigazione {
    std::string cartella;
    Genere genere = Genere::Testi;
    bool multipla = false;
    std::string daConservare;
    AzioneCartella azione = AzioneCartella::Nessuna; // the last one, on which the menu opens
    Ordinamento ordinamento = Ordinamento::Nome;
    Elenco elenco;

    void VaiA(std::string altra);
};

// Reads the folder afresh and says where the user is. False when it cannot be read.
[[nodiscard]] bool EntraNellaCartella(Navigazione& navigazione);

// Carries out what concerns folders and disks, and returns with an action that concerns files, or with
// Conferma. Nessuna means Esc, or a disk that was given up.
AzioneCartella MenuCartella(Navigazione& navigazione);

} // namespace zelto::farmoldi
