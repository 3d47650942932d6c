/*
 * Draws a box with one line for each key that can be named, and turns a click on a line back into
 * its key. Both ways filter the entries through VociMostrate, so line n stands for the same entry,
 * provided that the caller passes the same ones. They share corniceTasti, which RiquadroTasti sets
 * and TastoDaMouse reads.
 */
#include "lib/menu/key_box.h"

#include "lib/frame/settings.h"
#include "lib/input/keyboard.h"
#include "lib/screen/screen_stack.h"
#include "lib/text/strings.h"

#include <algorithm>
#include <iterator>

namespace zelto {
namespace {

// The entries that have a line in the box: those with a text and a key to name.
std::vector<FunzioneLocale> VociMostrate(std::span<const FunzioneLocale> voci)
{
    std::vector<FunzioneLocale> mostrate;
    std::ranges::copy_if(voci, std::back_inserter(mostrate), [](const FunzioneLocale& voce) {
        return !voce.voce.Vuota() && TastoDellaFunzione(voce);
    });
    return mostrate;
}

} // namespace

void RiquadroTasti(std::span<const FunzioneLocale> voci)
{
    constexpr int colonne = 80;
    if (config.colonneSchermo != colonne)
        return;

    std::vector<std::string> righe;
    int larghezza = 0;
    for (const FunzioneLocale& voce : VociMostrate(voci)) {
        // Cut to 78 characters, so that the box still fits in 80 columns with its two sides.
        righe.push_back(DescrizioneTasto(voce, NomeLettere::Semplice).substr(0, colonne - 2));
        larghezza = std::max(larghezza, Lunghezza(righe.back()));
    }
    // On 25 rows at most 20 lines fit; the entries after them get none.
    const int altezza = std::min(static_cast<int>(righe.size()), righeSchermo - 5);
    if (altezza < 1)
        return;

    // On 25 rows, 4 lines of at most 20 characters give row 18, column 59, height 6 and width 22:
    // the box ends at row 23 and column 80.
    corniceTasti = {righeSchermo - altezza - 3, colonne - larghezza - 1, altezza + 2, larghezza + 2};
    DisegnaCornice(corniceTasti, Colore::Magenta);
    for (int i = 0; i < altezza; ++i)
        ScriviTesto(righe[i], {corniceTasti.riga + 1 + i, corniceTasti.colonna + 1}, Colore::Magenta);
}

Tasto TastoDaMouse(std::span<const FunzioneLocale> voci, CodiceTasto predefinito)
{
    const std::vector<FunzioneLocale> mostrate = VociMostrate(voci);
    const int riga = rigaMouse - corniceTasti.riga;
    const int colonna = colonnaMouse - corniceTasti.colonna;
    // Bounded by the entries as well as by the box, so that the index below stays in the list. A
    // box of height 0 gives -2, and any click then yields predefinito.
    const int righe = std::min(corniceTasti.altezza - 2, static_cast<int>(mostrate.size()));
    if (riga < 1 || riga > righe || colonna < 0 || colonna > corniceTasti.larghezza - 2)
        return {predefinito};
    // VociMostrate kept only entries that have a key, which this dereference relies on.
    return *TastoDellaFunzione(mostrate[riga - 1]);
}

std::string DescrizioneTasto(const FunzioneLocale& voce, NomeLettere lettere)
{
    // An entry that is not numbered must have a key here; callers filter for that first.
    const std::string nome = FunzioneNumerata(voce) ? "Maiùscolo F "_it + NomeDelTasto(*voce.tasto)
                                                    : NomeTasto(*TastoDellaFunzione(voce), lettere);
    return nome + ": " + InizialeMaiuscola(RifilaSinistra(voce.voce.testo));
}

} // namespace zelto
