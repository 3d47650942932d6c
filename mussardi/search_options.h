// The options of a search, which are kept in DATI\RICERCA.CFG.
#pragma once

#include "lib/menu/marks.h"
#include "lib/menu/table.h"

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
    enum class Opzione { Prosegui, ParoleIntere, Maiuscole, Accenti, IgnoraSegni, Vicine, Estremita };

    // The marks kept in the file follow the order of its items.
    static TabellaMenu<Opzione> Opzioni();
    static int Posto(Opzione opzione) { return Opzioni().Posto(opzione); }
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
