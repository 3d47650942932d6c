// The marks of a menu: one character for each item. Items beyond the string are present and not selected.
#pragma once

#include "lib/menu/item.h"

namespace zelto {

using MarcheMenu = std::string;

namespace marca {
inline constexpr char libera = ' ';
inline constexpr char scelta = 's';
inline constexpr char assente = 'a';
} // namespace marca

// Items count from 1.
char Marca(const MarcheMenu& marche, int indice);
void ImpostaMarca(MarcheMenu& marche, int indice, char valore);

// The first items less those that bear the mark.
int ContaVisibili(int numeroVoci, const MarcheMenu& marche, char esclusa = marca::assente);

// The index of the item that is shown in that place, counted from 1.
int VoceVisibile(const MarcheMenu& marche, int posto);

// 0 when every item is absent.
int UltimaVisibile(int numeroVoci, const MarcheMenu& marche);

// The marks, or none if they hold any other character.
MarcheMenu MarcheValide(std::string_view marche);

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
