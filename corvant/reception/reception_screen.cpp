/*
 * Draws a title line and, below it, the incoming bytes, on a screen that the constructor sets up
 * and the destructor gives back. Eco interprets line feeds, carriage returns and tabs and passes
 * other bytes to Scrivi, while cella_ marks the next cell to fill.
 */
#include "corvant/reception/reception_screen.h"

#include "lib/frame/settings.h"
#include "lib/screen/messages.h"

#include <algorithm>

namespace zelto::corvant {
namespace {

constexpr Colore coloreEco{0x17};    // grey on blue
constexpr Colore coloreTitolo{0x5F}; // white on magenta
constexpr Colore coloreInvito{0x67}; // grey on brown

constexpr int primaRigaEco = 2;
constexpr int passoTabulazione = 8;

int UltimaRiga()
{
    return std::min(righeSchermo - 1, 25);
}

void RiempiRighe(int prima, int ultima, Colore colore)
{
    std::ranges::fill(Celle({prima, 1}, (ultima - prima + 1) * config.colonneSchermo),
                      platform::Cell{' ', static_cast<std::uint8_t>(colore)});
}

} // namespace

SchermoRicezione::SchermoRicezione(std::string_view titolo)
{
    GestioneSchermo(Schermo::RigaStato);
    GestioneSchermo(Schermo::Spingi);
    RiempiRighe(1, 1, coloreTitolo);
    // With 80 columns, a title of 20 characters starts at (80 + 2 - 20) / 2 = 31, with 30 columns
    // free on either side. One that is wider than the screen starts at 1.
    ScriviTesto(titolo, {1, std::max(1, (config.colonneSchermo + 2 - Lunghezza(titolo)) / 2)}, coloreTitolo);
    PreparaEco();
}

SchermoRicezione::~SchermoRicezione()
{
    GestioneSchermo(Schermo::Ripristina);
}

void SchermoRicezione::Invita(std::string_view testo)
{
    DisegnaFinestra(testo, {.riga = 3, .colonna = 0, .colore = coloreInvito});
}

void SchermoRicezione::PreparaEco()
{
    RiempiRighe(primaRigaEco, UltimaRiga(), coloreEco);
    Cursore({}, FormaCursore::Nascosto);
    cella_ = {primaRigaEco, 1};
}

void SchermoRicezione::Eco(std::string_view byte)
{
    for (const char carattere : byte) {
        if (carattere == '\n') {
            NuovaRiga();
        } else if (carattere == '\r') {
            // The break waits for the next character, so a carriage return with its line feed
            // moves down one line, not two: NuovaRiga clears the flag.
            aCapoInSospeso_ = true;
        } else if (carattere == '\t') {
            // The stops are columns 9, 17 and so on: from column 3 a tab writes six blanks, and
            // from a stop it writes eight.
            do
                Scrivi(' ');
            while (cella_.colonna % passoTabulazione != 1);
        } else {
            Scrivi(carattere);
        }
    }
}

void SchermoRicezione::NuovaRiga()
{
    if (cella_.riga < UltimaRiga()) {
        ++cella_.riga;
    } else {
        ScorriFinestra({primaRigaEco, 1}, {UltimaRiga(), config.colonneSchermo}, 1);
        RiempiRighe(UltimaRiga(), UltimaRiga(), coloreEco);
    }
    cella_.colonna = 1;
    aCapoInSospeso_ = false;
}

// Straight into the cell: these are raw bytes, in which a speech mark is a character like any other.
void SchermoRicezione::Scrivi(char carattere)
{
    // A full line wraps only when another character comes, so a line feed right after column 80 of
    // 80 leaves no empty line.
    if (aCapoInSospeso_ || cella_.colonna > config.colonneSchermo)
        NuovaRiga();
    std::ranges::fill(Celle(cella_, 1), platform::Cell{carattere, static_cast<std::uint8_t>(coloreEco)});
    ++cella_.colonna;
}

} // namespace zelto::corvant
