// Counting lines and columns of a text in memory, and small edits to it.
#pragma once

#include "lib/libasm/video.h"
#include "lib/text/strings.h"

#include <string>

namespace zelto {

struct Impaginazione {
    int larghezza = 0;        // 0 never wraps
    bool saltoPagina = false; // a form feed ends a line
};

constexpr bool Stampabile(char carattere)
{
    return (Codice(carattere) >= ' ' && carattere != '\xFF') || carattere == "␕"_car;
}

// The columns that a line takes after one more byte.
constexpr int DopoCarattere(int colonne, char carattere)
{
    constexpr int passoTabulazione = 8;
    if (carattere == '\t')
        return colonne + passoTabulazione - colonne % passoTabulazione;
    return colonne + Stampabile(carattere);
}

// Where the byte at a position stands.
Punto RigaColonna(std::string_view testo, int posizione, const Impaginazione& impaginazione);

int ContaRighe(std::string_view testo, const Impaginazione& impaginazione);

// Whether the text ends a sentence, trailing blanks and line end aside.
bool FineFrase(std::string_view testo);

int ContaCarattere(char carattere, std::string_view testo);
std::string InserisciInBuffer(std::string_view testo, int posizione, std::string_view inserito);

// Minuscole, in place.
void Minuscolo(std::string& testo);

// Blanks a row of cells from a column on.
void RiempiRiga(std::span<platform::Cell> riga, int colonna);

} // namespace zelto
