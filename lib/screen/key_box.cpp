/*
 * Draws a dialog's keys in a box at the lower right, turns a click on it back into a key, and
 * words the description of a single key. The box leaves its frame in corniceTasti, and the click
 * is measured against that frame, so both calls need the same entries, the drawing first. Both
 * filter the entries in the same way, which keeps row and entry in step.
 */
#include "lib/screen/key_box.h"

#include "lib/frame/settings.h"
#include "lib/input/keyboard.h"
#include "lib/menu/item.h"
#include "lib/screen/screen_stack.h"
#include "lib/text/strings.h"

#include <algorithm>

namespace zelto {
namespace {

// The entries that have a line in the box.
std::vector<VoceMenu> VociMostrate(std::span<const std::string> voci)
{
    std::vector<VoceMenu> mostrate;
    for (const std::string& testo : voci) {
        if (VoceMenu voce = ScomponiVoce(testo); !voce.testo.empty())
            mostrate.push_back(std::move(voce));
    }
    return mostrate;
}

// The key itself may be a colon, so the one that ends it is looked for from the second character.
std::size_t FineTasto(std::string_view voce)
{
    // Without a colon the whole entry counts as the key, and the rest after it is empty.
    return std::min(voce.find(':', 1), voce.size());
}

std::string ConNomeTasto(std::string_view voce, const std::optional<Tasto>& tasto, NomeLettere lettere)
{
    if (tasto)
        return NomeTasto(*tasto, lettere) + ": " + voce;

    const int numero = ValoreNumerico(voce);
    if (numero >= Numero(CodiceTasto::F1) && numero <= Numero(CodiceTasto::F12))
        return "Maiùscolo F "_it + voce;

    const std::size_t fine = FineTasto(voce);
    return NomeTasto(CodiceDaNomeTasto(voce.substr(0, fine)), lettere) + voce.substr(fine);
}

} // namespace

void RiquadroTasti(std::span<const std::string> voci)
{
    constexpr int colonne = 80;
    if (config.colonneSchermo != colonne)
        return;

    std::vector<std::string> righe;
    int larghezza = 0;
    for (const VoceMenu& voce : VociMostrate(voci)) {
        // Two columns are kept back for the frame, so the widest line still starts the box at
        // column 1.
        righe.push_back(
            DescrizioneTasto(voce.testo, voce.tasto, NomeLettere::Semplice).substr(0, colonne - 2));
        larghezza = std::max(larghezza, Lunghezza(righe.back()));
    }
    const int altezza = std::min(static_cast<int>(righe.size()), righeSchermo - 5);
    if (altezza < 1)
        return;

    // With 25 rows, 4 lines and a width of 20 the frame is at row 18, column 59, 6 high and 22
    // wide: it ends in column 80 and leaves two rows free below.
    corniceTasti = {righeSchermo - altezza - 3, colonne - larghezza - 1, altezza + 2, larghezza + 2};
    DisegnaCornice(corniceTasti, Colore::Magenta);
    for (int i = 0; i < altezza; ++i)
        ScriviTesto(righe[i], {corniceTasti.riga + 1 + i, corniceTasti.colonna + 1}, Colore::Magenta);
}

Tasto TastoDaMouse(std::span<const std::string> voci, CodiceTasto predefinito)
{
    constexpr std::size_t tastoPiuLungo = 4;

    const std::vector<VoceMenu> mostrate = VociMostrate(voci);
    const int riga = rigaMouse - corniceTasti.riga;
    const int colonna = colonnaMouse - corniceTasti.colonna;
    // The frame may hold fewer lines than there are entries, or come from a longer list; the
    // smaller count keeps the index below valid.
    const int righe = std::min(corniceTasti.altezza - 2, static_cast<int>(mostrate.size()));
    // Row 0 is the upper border. The left border counts as part of its line, the right one does
    // not.
    if (riga < 1 || riga > righe || colonna < 0 || colonna > corniceTasti.larghezza - 2)
        return {predefinito};

    const VoceMenu& voce = mostrate[riga - 1];
    if (voce.tasto)
        return *voce.tasto;
    // FineTasto would not do here: it gives the length when there is no colon, and a short text
    // would pass for a key name. npos is above the limit and leads to the default key.
    const std::size_t fine = voce.testo.find(':', 1);
    return fine <= tastoPiuLungo ? CodiceDaNomeTasto(RifilaDestra(voce.testo.substr(0, fine)))
                                 : Tasto{predefinito};
}

std::string DescrizioneTasto(std::string_view voce, const std::optional<Tasto>& tasto, NomeLettere lettere)
{
    const bool giaDescritto = voce.starts_with("F ") && Valore(voce.substr(2)) != 0;
    if (!tasto && (voce.empty() || giaDescritto))
        return std::string(voce);

    std::string riga = ConNomeTasto(voce, tasto, lettere);
    if (!Contiene(riga, ':'))
        return riga;
    // Brings the spacing and the capital into one form: "Maiùscolo F 5:testo" becomes "Maiùscolo F
    // 5: Testo".
    return PrimaDi(riga, ':') + ": " + InizialeMaiuscola(RifilaSinistra(Dopo(riga, ':')));
}

} // namespace zelto
