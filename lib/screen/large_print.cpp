/*
 * Splits a 50-row screen into a small working area at the top and a zone below it, where text is
 * repeated in letters built from whole character cells. The set-up has to come first, because it
 * lowers righeSchermo and the glyphs are placed from that value. At 80 columns the zone holds
 * three rows of ten glyphs.
 */
#include "lib/screen/large_print.h"

#include "lib/frame/settings.h"
#include "lib/libasm/video.h"
#include "lib/screen/screen_stack.h"
#include "lib/text/strings.h"
#include "platform/keyboard.h"

namespace zelto {
namespace {

constexpr int righeTotali = 50;
constexpr int righeDiLavoro = 11;

// The rows of a pattern that letters use, from the top of a capital to the foot of a "g".
constexpr int righeSopraIlGlifo = 2;
constexpr int altezzaGlifo = 13;
constexpr int larghezzaGlifo = 8;

} // namespace

void ImpostaCaratteriGrandi()
{
    if (!config.caratteriGrandi)
        return;

    righeSchermo = righeDiLavoro;
    platform::SetScreenSize({.columns = config.colonneSchermo, .rows = righeTotali});
    platform::LimitMouseRows(righeDiLavoro);
}

void ScriviIngrandito(std::string_view testo)
{
    if (!config.caratteriGrandi)
        return;

    ScorriFinestra({righeDiLavoro + 1, 1}, {righeTotali, config.colonneSchermo}, 0);
    const int glifiPerRiga = config.colonneSchermo / larghezzaGlifo;
    int scritti = 0;
    for (const char carattere : TestoVisibile(testo)) {
        // With ten glyphs to a row, the thirteenth character has scritti 12 and goes to row 2,
        // column 3.
        GlifoIngrandito(carattere, {scritti / glifiPerRiga + 1, scritti % glifiPerRiga + 1}, Colore::Giallo);
        ++scritti;
    }
}

void GlifoIngrandito(char carattere, Punto posto, Colore colore)
{
    const auto [colonne, righe] = platform::CurrentScreenSize();
    // Counted from 0, so with righeSchermo at 11 the first glyph starts on the twelfth row, just
    // under the working area.
    const int alto = righeSchermo + altezzaGlifo * (posto.riga - 1);
    const int sinistra = larghezzaGlifo * (posto.colonna - 1);
    // A glyph that would cross a side is left out whole, whereas the loop below cuts one at the
    // bottom row by row.
    if (alto < 0 || sinistra < 0 || sinistra + larghezzaGlifo > colonne)
        return;

    const auto& modello = platform::FontPattern(carattere);
    const std::span celle = platform::Page();
    for (int y = 0; y < altezzaGlifo && alto + y < righe; ++y) {
        for (int x = 0; x < larghezzaGlifo; ++x) {
            // The shift binds tighter than the &, so x = 0 tests the highest bit, the leftmost
            // dot.
            const bool acceso = (modello[righeSopraIlGlifo + y] & 0x80 >> x) != 0;
            celle[(alto + y) * colonne + sinistra + x] = {acceso ? "█"_car : ' ',
                                                          static_cast<std::uint8_t>(colore)};
        }
    }
}

} // namespace zelto
