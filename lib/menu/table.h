// A menu whose items stand for actions: one table ties each item to what choosing it does, so the order
// of the items lives in one place. The menu's items are built from it and its chosen position is turned
// back into the action.
//
//     const TabellaMenu<Funzione> funzioni{{"Consultazione", Funzione::Consultazione},
//                                          {"Ritorno", Funzione::Ritorno}};
//     const EsitoMenu esito = SceltaMenu({.titolo = "Stradàrio"_it, .voci = funzioni.Voci()});
//     if (const auto funzione = funzioni.AzioneA(esito.scelta)) ...
//
// Where the items come from a menu file, the table names each line's text and follows the file's order:
// its items are not shown, only its actions are looked up.
#pragma once

#include "lib/menu/item.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace zelto {

// A place of a menu that is never offered and stands for nothing, where the places after it are fixed.
struct PostoVuoto {};

template <class Azione>
struct VoceAzione {
    VoceAzione(VoceMenu voce, Azione azione) : voce(std::move(voce)), azione(azione) {}
    VoceAzione(PostoVuoto) {} // implicit, so that it stands in a table as the other rows

    VoceMenu voce; // empty for a place that is not offered
    std::optional<Azione> azione;
};

template <class Azione>
class TabellaMenu {
public:
    TabellaMenu() = default;
    TabellaMenu(std::initializer_list<VoceAzione<Azione>> righe) : righe_(righe) {}

    // After the others.
    void Aggiungi(VoceMenu voce, Azione azione) { righe_.push_back({std::move(voce), azione}); }

    std::vector<VoceMenu> Voci() const
    {
        std::vector<VoceMenu> voci;
        voci.reserve(righe_.size());
        for (const VoceAzione<Azione>& riga : righe_)
            voci.push_back(riga.voce);
        return voci;
    }

    // The action of the item at this position, counted from 1. Nothing for a PostoVuoto or outside the table:
    // the 0 of a menu left with no items, or an item that a program adds after the table's.
    std::optional<Azione> AzioneA(int scelta) const
    {
        if (scelta < 1 || scelta > Numero())
            return std::nullopt;
        return righe_[scelta - 1].azione;
    }

    // The position, from 1, of the action's first item; 0 when no item has it.
    int Posto(Azione azione) const
    {
        const auto trovata = std::ranges::find_if(
            righe_, [&](const VoceAzione<Azione>& riga) { return riga.azione == azione; });
        return trovata == righe_.end() ? 0 : static_cast<int>(trovata - righe_.begin()) + 1;
    }

    int Numero() const { return static_cast<int>(righe_.size()); }

private:
    std::vector<VoceAzione<Azione>> righe_;
};

} // namespace zelto
