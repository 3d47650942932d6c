// The marks of a menu: one for each item. Items beyond the marks are present and not selected.
#pragma once

#include "lib/menu/item.h"

namespace zelto {

enum class Marca {
    Libera,
    Scelta,
    Assente, // neither shown nor reachable
};

class MarcheMenu {
public:
    MarcheMenu() = default;
    MarcheMenu(int numero, Marca marca);
    MarcheMenu(std::initializer_list<Marca> marche) : marche_(marche) {}

    // In files, macros and hand-overs: a blank, "s" or "a" for each item. Any other character makes the
    // marks empty.
    static MarcheMenu DaTesto(std::string_view testo);
    std::string Testo() const;

    // Items count from 1.
    Marca DellaVoce(int indice) const;
    void Imposta(int indice, Marca marca);

    int Numero() const { return static_cast<int>(marche_.size()); }
    bool Vuote() const { return marche_.empty(); }
    int Conta(Marca marca) const;
    bool Contiene(Marca marca) const { return Prima(marca) != 0; }
    // 0 when no item bears it.
    int Prima(Marca marca) const;

    // Cut or filled with free marks.
    void Adatta(int numero);
    void Aggiungi(Marca marca);
    void Inserisci(int indice, Marca marca);
    void Togli(int indice);
    void Sostituisci(Marca vecchia, Marca nuova);

    bool operator==(const MarcheMenu&) const = default;

private:
    std::vector<Marca> marche_;
};

// The text form as it stands when each of its characters is a blank, "s" or "a"; otherwise no marks at all.
std::string MarcheValide(std::string_view testo);

// The first items less those that bear the mark.
int ContaVisibili(int numeroVoci, const MarcheMenu& marche, Marca esclusa = Marca::Assente);

// The index of the item that is shown in that place, counted from 1.
int VoceVisibile(const MarcheMenu& marche, int posto);

// 0 when every item is absent.
int UltimaVisibile(int numeroVoci, const MarcheMenu& marche);

// What "+" and "-" ask for in a multiple selection.
struct Selezione {
    bool seleziona = true;
    bool dallaCorrente = false; // with Shift
    int corrente = 1;
    std::span<const VoceMenu> voci;
    TipoLista tipo = TipoLista::Semplice;
};

void SelezionaVoci(const Selezione& selezione, MarcheMenu& marche);

// The texts of the selected items.
std::string TestiScelti(std::span<const VoceMenu> voci, const MarcheMenu& marche, TipoLista tipo,
                        std::string_view separatore);

} // namespace zelto
