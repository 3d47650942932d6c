// The small change of working with texts. Case touches A to Z only, and "blank" means the byte 20h.
#pragma once

#include "platform/code_page.h"

#include <cstdint>
#include <vector>

namespace zelto {

inline constexpr char marcatore = "≡"_car; // introduces an item to be pronounced specially
inline constexpr std::string_view aCapo = "\r\n";

constexpr int Codice(char carattere)
{
    return static_cast<unsigned char>(carattere);
}

constexpr int Lunghezza(std::string_view testo)
{
    return static_cast<int>(testo.size());
}

constexpr bool Cifra(char carattere)
{
    return carattere >= '0' && carattere <= '9';
}

// A blank or a control byte.
constexpr bool Bianco(char carattere)
{
    return Codice(carattere) <= ' ';
}

constexpr char Maiuscola(char carattere)
{
    return carattere >= 'a' && carattere <= 'z' ? static_cast<char>(carattere - 'a' + 'A') : carattere;
}

constexpr char Minuscola(char carattere)
{
    return carattere >= 'A' && carattere <= 'Z' ? static_cast<char>(carattere - 'A' + 'a') : carattere;
}

constexpr bool LetteraAscii(char carattere)
{
    return Maiuscola(carattere) != Minuscola(carattere);
}

constexpr bool Contiene(std::string_view testo, std::string_view parte)
{
    return testo.find(parte) != std::string_view::npos;
}

constexpr bool Contiene(std::string_view testo, char carattere)
{
    return testo.find(carattere) != std::string_view::npos;
}

std::string Maiuscole(std::string_view testo);
std::string Minuscole(std::string_view testo);
std::string InizialeMaiuscola(std::string_view testo);

std::string Rifila(std::string_view testo);
std::string RifilaSinistra(std::string_view testo);
std::string RifilaDestra(std::string_view testo);
std::string TogliSpazi(std::string_view testo);

// Trimmed, with one blank for every run of blanks.
std::string RiduciSpazi(std::string_view testo);

// Cut, or padded with blanks, to exactly that length.
std::string Adatta(std::string_view testo, int lunghezza);

// Positions in the system's texts count from 1. Whatever lies outside the text is left out.
std::string_view Tratto(std::string_view testo, int inizio, int fine);

// 00h outside the text.
constexpr char CarattereA(std::string_view testo, int posizione)
{
    return posizione >= 1 && posizione <= Lunghezza(testo) ? testo[posizione - 1] : '\0';
}

// What stands before the first separator (all of the text without one), and after it (nothing).
std::string_view PrimaDi(std::string_view testo, char separatore);
std::string_view Dopo(std::string_view testo, char separatore);

// An empty text has no pieces, and a final separator adds none.
std::vector<std::string> Dividi(std::string_view testo, char separatore);

// " 5" or "-5": the form in which numbers are spoken and stored.
std::string NumeroConSegno(std::int64_t numero);

std::string DueCifre(int numero);
std::string TreCifre(int numero);

// The decimal number that a text begins with, blanks ignored; 0 when there is none.
double Valore(std::string_view testo);

// To the nearest integer, halves to the even one; saturates.
int Arrotonda(double valore);

// Valore, rounded and held within 16 bits.
int ValoreNumerico(std::string_view testo);

} // namespace zelto
