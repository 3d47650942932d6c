/*
 * Maps rows and columns onto the cells of the visible page and draws text, frames, colours and
 * scrolls there. Cells are reached through Celle, which clips to the page but knows no row limit,
 * so ScriviTesto and ColoraCelle test the limit themselves, while the whole-screen and frame
 * writers only ask whether it is 0. ScriviTesto records the row it starts on, and both row 0 and a
 * cursor placed below the text are worked out from that record. The cursor functions work on the
 * platform's cursor, which counts from 0.
 */
#include "lib/libasm/video.h"

#include "lib/text/accents.h"
#include "lib/text/strings.h"

#include <algorithm>

namespace zelto {
namespace {

using platform::Cell;

// Fixed, and apart from limiteRighe: the cursor may stand on rows where text may not be written.
constexpr int righeDelCursore = 25;

int colonneVideo = 80;
// Exclusive: at 22, rows 1 to 21 can be written.
int limiteRighe = 22;
// The row where the last ScriviTesto began. Line feeds and wrapping inside its text do not move
// it, nor does ScriviDaBuffer.
int ultimaRiga = 0;

bool RigaScrivibile(int riga)
{
    return riga >= 1 && riga < limiteRighe;
}

Cell Cella(char carattere, Colore colore)
{
    return {carattere, static_cast<std::uint8_t>(colore)};
}

void Riempi(Punto da, int quante, Cell cella)
{
    std::ranges::fill(Celle(da, quante), cella);
}

void Scrivi(std::string_view testo, Punto dove, Colore colore)
{
    for (int posizione = 1; posizione <= Lunghezza(testo); ++posizione) {
        const char carattere = CarattereA(testo, posizione);
        if (carattere == '\r') {
            // The column is never wrapped while writing, so it can stand past the edge, and the
            // return has to go to the row the text really reached. With 80 columns, row 3 and
            // column 85 give 3 + 84 / 80 = row 4, column 1.
            dove = {dove.riga + (dove.colonna - 1) / colonneVideo, 1};
        } else if (carattere == '\n') {
            // The column stays, so a new line at the left edge needs a carriage return as well.
            ++dove.riga;
        } else if (carattere != marcatore) {
            Riempi(dove, 1, Cella(CarattereVisibile(testo, posizione), colore));
            ++dove.colonna;
        }
    }
}

// One row of a frame: its two ends, and a line between them.
void DisegnaBordo(Punto da, int larghezza, std::string_view segni, Colore colore)
{
    // The line covers the whole width first and the ends then overwrite it. At width 1 the right
    // end is what remains.
    Riempi(da, larghezza, Cella(segni[1], colore));
    Riempi(da, 1, Cella(segni[0], colore));
    Riempi({da.riga, da.colonna + larghezza - 1}, 1, Cella(segni[2], colore));
}

} // namespace

void ImpostaColonneVideo(int colonne)
{
    colonneVideo = colonne;
}

void ImpostaRigheVideo(int righe)
{
    limiteRighe = righe;
}

std::span<Cell> Celle(Punto da, int quante)
{
    const auto pagina = platform::Page();
    const int celle = static_cast<int>(pagina.size());
    // The column is not checked against the width: with 80 columns, row 1 column 81 is index 80,
    // the first cell of row 2.
    const int prima = (da.riga - 1) * colonneVideo + da.colonna - 1;
    const int inizio = std::clamp(prima, 0, celle);
    // Both ends are clamped, so a run that starts before the page loses its front: index -3 with 5
    // cells leaves cells 0 and 1. A negative count, or a start past the end, gives an empty span.
    return pagina.subspan(inizio, std::clamp(prima + quante, inizio, celle) - inizio);
}

void ScriviTesto(std::string_view testo, Punto dove, Colore colore)
{
    if (dove.riga == 0)
        dove.riga = ultimaRiga + 1;
    // A refused row leaves ultimaRiga alone, so repeated writes to row 0 at the bottom do not push
    // it further down.
    if (!RigaScrivibile(dove.riga))
        return;
    ultimaRiga = dove.riga;
    Scrivi(testo, dove, colore);
}

void ScriviDaBuffer(std::string_view testo, Colore colore)
{
    if (limiteRighe != 0)
        Scrivi(testo, {}, colore);
}

int UltimaRigaScritta()
{
    return ultimaRiga;
}

char CarattereVisibile(std::string_view testo, int posizione)
{
    const char carattere = CarattereA(testo, posizione);
    if (carattere == marcatore)
        return '\0';
    // An accent before a letter is inside the word and is dropped, while one at the end is
    // spelling and stays: "Maiùscolo" loses it, "Menù" keeps it.
    if (LetteraAscii(CarattereA(testo, posizione + 1)))
        return SenzaAccento(carattere).value_or(carattere);
    return carattere;
}

std::string TestoVisibile(std::string_view testo)
{
    std::string visibile;
    for (int posizione = 1; posizione <= Lunghezza(testo); ++posizione) {
        // Tested here because CarattereVisibile would give a zero byte, which would end up in the
        // string.
        if (CarattereA(testo, posizione) != marcatore)
            visibile += CarattereVisibile(testo, posizione);
    }
    return visibile;
}

void ColoraCelle(Punto da, int quante, Colore colore)
{
    // Tests the first row only; a run long enough goes on into the rows after it.
    if (!RigaScrivibile(da.riga))
        return;
    for (Cell& cella : Celle(da, quante))
        cella = Cella(cella.character, colore);
}

void DisegnaCornice(Rettangolo cornice, Colore colore, int inizioBordo)
{
    if (limiteRighe == 0)
        return;
    const auto [riga, colonna, altezza, larghezza] = cornice;

    // With an offset there is no left corner: width 20 and offset 5 draw 15 cells from the sixth
    // on. An offset as wide as the frame draws no top edge.
    if (inizioBordo == 0)
        DisegnaBordo({riga, colonna}, larghezza, "┌─┐"_it, colore);
    else if (inizioBordo < larghezza)
        DisegnaBordo({riga, colonna + inizioBordo}, larghezza - inizioBordo, "──┐"_it, colore);

    for (int interna = riga + 1; interna < riga + altezza - 1; ++interna) {
        Riempi({interna, colonna}, 1, Cella("│"_car, colore));
        Riempi({interna, colonna + larghezza - 1}, 1, Cella("│"_car, colore));
        // A text written beforehand in no colour appears together with its frame.
        for (Cell& cella : Celle({interna, colonna + 1}, larghezza - 2))
            cella = Cella(Colore{cella.attribute} == Colore::Invisibile ? cella.character : ' ', colore);
    }
    DisegnaBordo({riga + altezza - 1, colonna}, larghezza, "└─┘"_it, colore);
}

void ScorriFinestra(Punto primo, Punto ultimo, int righe)
{
    const int larghezza = ultimo.colonna - primo.colonna + 1;
    const auto celleDellaRiga = [&](int riga) { return Celle({riga, primo.colonna}, larghezza); };

    Cell vuota;
    // The rows that come in take the colour of the last cell on the side they enter from, bottom
    // when going up and top when going down. It is read before the loop, which overwrites that
    // cell.
    const auto angolo = Celle({righe > 0 ? ultimo.riga : primo.riga, ultimo.colonna}, 1);
    if (righe != 0 && !angolo.empty())
        vuota.attribute = angolo.front().attribute;

    // Each row is filled before the one that it is taken from.
    for (int fatte = 0; fatte <= ultimo.riga - primo.riga; ++fatte) {
        // The order follows the direction, so that a row is copied before it is overwritten.
        // Moving rows 1 to 5 up by 2, row 1 takes 3, 2 takes 4 and 3 takes 5; rows 4 and 5 would
        // take 6 and 7, outside the window, and stay blank.
        const int riga = righe < 0 ? ultimo.riga - fatte : primo.riga + fatte;
        const int origine = riga + righe;
        const auto destinazione = celleDellaRiga(riga);
        std::ranges::fill(destinazione, vuota);
        if (righe != 0 && origine >= primo.riga && origine <= ultimo.riga) {
            const auto sorgente = celleDellaRiga(origine);
            // Clipping at the page's end can leave one of the two rows shorter.
            std::copy_n(sorgente.begin(), std::min(sorgente.size(), destinazione.size()),
                        destinazione.begin());
        }
    }
}

void Cursore(Punto dove, FormaCursore forma)
{
    platform::Cursor cursore = platform::CurrentCursor();
    if (forma == FormaCursore::SottoIlTesto)
        dove = {ultimaRiga + 1, 1};
    // A position off the screen leaves the cursor where it is, but the shape below still applies.
    if (dove.riga >= 1 && dove.riga <= righeDelCursore && dove.colonna >= 1 && dove.colonna <= colonneVideo) {
        cursore.row = dove.riga - 1;
        cursore.column = dove.colonna - 1;
    }
    if (forma != FormaCursore::Invariata) {
        cursore.visible = forma != FormaCursore::Nascosto;
        cursore.firstLine = forma == FormaCursore::Sottile ? 7 : forma == FormaCursore::Spesso ? 5 : 8;
        cursore.lastLine = 9;
    }
    platform::SetCursor(cursore);
}

Punto PosizioneCursore()
{
    const platform::Cursor cursore = platform::CurrentCursor();
    return {cursore.row + 1, cursore.column + 1};
}

platform::Cursor LeggiCursore()
{
    return platform::CurrentCursor();
}

void RipristinaCursore(const platform::Cursor& stato)
{
    platform::SetCursor(stato);
}

} // namespace zelto
