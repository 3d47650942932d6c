// Writing on the text screen. Rows and columns count from 1, and whatever falls outside is clipped.
// Speech marks are not shown, and a vowel stressed only for the voice is shown plain.
#pragma once

#include "platform/screen.h"

#include <string>

namespace zelto {

enum class Colore : std::uint8_t {
    Invisibile = 0x00,
    Magenta = 0x05,
    Marrone = 0x06,
    Normale = 0x07,
    Attenuato = 0x08,
    Giallo = 0x0E,
    Brillante = 0x0F,
    Avviso = 0x30,  // black on cyan
    Inverso = 0x70, // black on grey
    InversoGiallo = 0x7E,
};

struct Punto {
    int riga = 1;
    int colonna = 1;
};

struct Rettangolo {
    int riga = 1;
    int colonna = 1;
    int altezza = 0;
    int larghezza = 0;
};

enum class FormaCursore { Nascosto, Sottile, Spesso, SottoIlTesto, Invariata };

void ImpostaColonneVideo(int colonne);

// Only the rows above this one may be written; 0 switches writing off.
void ImpostaRigheVideo(int righe);

// A run of cells of the visible page, which goes on into the next rows. It knows no row limit.
std::span<platform::Cell> Celle(Punto da, int quante);

// Row 0 is the one after the last row written.
void ScriviTesto(std::string_view testo, Punto dove, Colore colore);

// From the top left cell; the text carries its own line ends.
void ScriviDaBuffer(std::string_view testo, Colore colore);

int UltimaRigaScritta();

// The character at a position as the screen would show it: 00h for a speech mark.
char CarattereVisibile(std::string_view testo, int posizione);

// The whole text so, for what reaches the screen by another way. Line ends stay.
std::string TestoVisibile(std::string_view testo);

void ColoraCelle(Punto da, int quante, Colore colore);

// The first inizioBordo cells of the top edge are left as they are.
void DisegnaCornice(Rettangolo cornice, Colore colore, int inizioBordo = 0);

// Up by that many rows, or down when negative; 0 clears.
void ScorriFinestra(Punto primo, Punto ultimo, int righe);

void Cursore(Punto dove, FormaCursore forma);
Punto PosizioneCursore();
platform::Cursor LeggiCursore();
void RipristinaCursore(const platform::Cursor& stato);

} // namespace zelto
