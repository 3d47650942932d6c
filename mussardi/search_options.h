// The options of a search, which are kept in DATI\RICERCA.CFG.
#pragma once

#include "lib/menu/marks.h"

namespace zelto::mussardi {

class OpzioniRicerca {
public:
    explicit OpzioniRicerca(bool perSostituire);

    // Their menu. False after Esc, which changes nothing.
    bool Scegli();

    // As the request holds them.
    int Prosegue() const;
    int TipoEstremita() const { return estremita_; }
    int BitParole() const;
    int BitConfronto() const;

private:
    enum class Opzione { Prosegui = 1, ParoleIntere, Maiuscole, Accenti, IgnoraSegni, Vicine, Estremita };

    bool Offerta(Opzione opzione) const;
    int Bit(Opzione opzione, int valore) const;
    MarcheMenu MarcheOfferte() const;
    bool ScegliEstremita();
    void Salva(const MarcheMenu& scelte);

    MarcheMenu marche_;
    int estremita_ = 0;
    bool perSostituire_;
};

} // namespace zelto::mussardi
