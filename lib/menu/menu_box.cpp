/*
 * Draws the box of an open menu and keeps its geometry in aperto.cornice. DisegnaMenu comes first,
 * once the items are measured and counted, and fixes the row, width and height of the frame.
 * DisegnaVoci can then run after each move, scrolling the window of places and rewriting its rows.
 * The description box lies over a saved screen, which ChiudiDescrizione brings back.
 */
#include "lib/frame/settings.h"
#include "lib/menu/open_menu.h"
#include "lib/screen/messages.h"

#include <algorithm>
#include <utility>

namespace zelto {
namespace {

// The frame and the column of the marks.
constexpr int colonneDiContorno = 3;

// Speech marks take no room on the screen, so they must go before a text is cut or padded.
std::string SenzaMarcatori(std::string testo)
{
    std::erase(testo, marcatore);
    return testo;
}

// Gives the row under the title.
int ScriviTitolo(const std::string& titolo, int riga, int larghezza)
{
    // A title of 8 in a width of 20 gets 6 blanks before it; one wider than the box gets none.
    const int margine = std::max(0, larghezza - Lunghezza(titolo)) / 2;
    const std::string centrato =
        Adatta(std::string(margine, ' ') + titolo, std::max(larghezza, Lunghezza(titolo)));
    // A title of 100 on 80 columns takes two rows. An empty one takes none, and the frame moves
    // up.
    for (int scritti = 0; scritti < Lunghezza(titolo); scritti += config.colonneSchermo)
        ScriviTesto(centrato.substr(scritti, config.colonneSchermo), {riga++, 1}, Colore::Inverso);
    return riga;
}

Colore ColoreVoce(bool corrente, bool selezionata)
{
    if (corrente)
        return selezionata ? Colore::Giallo : Colore::Normale;
    return selezionata ? Colore::InversoGiallo : Colore::Inverso;
}

void DisegnaFrecce(const MenuAperto& aperto)
{
    const CorniceMenu& cornice = aperto.cornice;
    const int colonna = cornice.ColonnaFreccia();
    // Without hidden items the plain line is written again, which wipes an earlier arrow.
    ScriviTesto(cornice.primoPosto > 1 ? "┤␘├"_it : "───"_it, {cornice.riga, colonna}, Colore::Inverso);
    ScriviTesto(cornice.UltimoPosto() < aperto.visibili ? "┤␙├"_it : "───"_it,
                {cornice.RigaInferiore(), colonna}, Colore::Inverso);
}

} // namespace

int ScriviVoce(const VoceMenu& voce, Punto dove, int larghezza, Colore colore)
{
    const std::string testo = SenzaMarcatori(TestoVoce(voce));
    // With the invisible colour the call only measures, and the place and width do not matter.
    if (colore != Colore::Invisibile)
        ScriviTesto(Adatta(testo, larghezza), dove, colore);
    return std::min(Lunghezza(testo), config.colonneSchermo - colonneDiContorno);
}

void DisegnaMenu(MenuAperto& aperto, int riga)
{
    CorniceMenu& cornice = aperto.cornice;
    // Items 20 wide give 22 inside and a frame of 24; the cap keeps the frame within the screen.
    cornice.larghezza = std::min(aperto.misura.larghezza + 2, config.colonneSchermo - 2);
    cornice.riga = ScriviTitolo(SenzaMarcatori(aperto.titolo), riga, cornice.larghezza + 2);
    // With 25 rows and the frame at row 2, at most 20 items show and the frame ends at row 23,
    // above the description. There must be a visible item, or the bounds of the clamp would cross.
    cornice.righe = std::clamp(righeSchermo - cornice.riga - 3, 1, aperto.visibili);
    DisegnaCornice({cornice.riga, 1, cornice.righe + 2, cornice.larghezza + 2}, Colore::Inverso);
}

void DisegnaVoci(MenuAperto& aperto)
{
    CorniceMenu& cornice = aperto.cornice;
    const int posto = ContaVisibili(aperto.scelta, aperto.marche);
    // Scrolls no more than needed: with 10 rows starting at place 1, going to place 15 makes 6 the
    // first, and going back to 3 makes it 3.
    cornice.primoPosto = std::clamp(cornice.primoPosto, posto - cornice.righe + 1, posto);

    int riga = cornice.riga + 1;
    for (int indice = VoceVisibile(aperto.marche, cornice.primoPosto); riga < cornice.RigaInferiore();
         ++indice) {
        // An absent item takes no row, since the row advances only when an item is written.
        if (aperto.Assente(indice))
            continue;
        const bool selezionata = aperto.Multipla() && aperto.marche.DellaVoce(indice) == Marca::Scelta;
        const Colore colore = ColoreVoce(indice == aperto.scelta, selezionata);
        ScriviTesto(selezionata ? "■"_it : " "_it, {riga, 2}, colore);
        ScriviVoce(aperto.VoceA(indice), {riga++, 3}, cornice.larghezza - 1, colore);
    }
    DisegnaFrecce(aperto);

    // Padded to the full width, so that a short description wipes a longer one before it.
    if (!aperto.ConDettagli())
        ScriviTesto(Adatta(SenzaMarcatori(aperto.Corrente().descrizione), config.colonneSchermo),
                    {righeSchermo - 1, 1}, Colore::Normale);
    Cursore({cornice.riga + 1 + posto - cornice.primoPosto, 2}, FormaCursore::Nascosto);
}

void RiquadroDescrizione(MenuAperto& aperto, std::string_view testo)
{
    // Closing first keeps one saved screen at most, and saving comes before the box is drawn over
    // it.
    ChiudiDescrizione(aperto);
    GestioneSchermo(Schermo::Salva);
    GestioneSchermo(Schermo::Spingi);
    aperto.descrizioneAperta = true;
    DisegnaFinestra(testo, {.riga = aperto.cornice.RigaInferiore() + 1});
}

void ChiudiDescrizione(MenuAperto& aperto)
{
    // Clearing the flag in the same step restores the screen once for each opening, so Dialoga can
    // call this after every key.
    if (std::exchange(aperto.descrizioneAperta, false))
        GestioneSchermo(Schermo::Ripristina);
}

} // namespace zelto
