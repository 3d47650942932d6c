/*
 * Reads the screen page back as dots and compares them with the font, so enlarged text is judged
 * by what was drawn. FromFont and OnScreen give the same form, 13 rows of eight bits, so a glyph
 * can be compared directly with its character. Start comes first, because it sets the screen size
 * that OnScreen reads.
 */
#include "lib/frame/start_up.h"
#include "lib/screen/large_print.h"
#include "lib/screen/screen_stack.h"
#include "platform/code_page.h"
#include "tests/support/machine.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace zelto::test {
namespace {

using Dots = std::vector<std::uint8_t>;

Dots FromFont(char character)
{
    const auto& pattern = platform::FontPattern(character);
    return {pattern.begin() + 2, pattern.begin() + 15};
}

// The glyph on the screen, by its line and place, from 0.
Dots OnScreen(int line, int place)
{
    const int columns = platform::CurrentScreenSize().columns;
    Dots dots(13);
    for (int y = 0; y < 13; ++y) {
        for (const platform::Cell cell :
             platform::Page().subspan((11 + 13 * line + y) * columns + 8 * place, 8))
            dots[y] = dots[y] << 1 | (cell == platform::Cell{"█"_car, 14} ? 1 : 0);
    }
    return dots;
}

void Start(Machine& machine, const Settings& settings)
{
    machine.Configure(settings);
    machine.Attach();
    AvviaProgramma("PROVA");
}

TEST(LargePrint, GlyphsFillThreeLinesAndReplaceTheLastText)
{
    Machine machine;
    Start(machine, {.speech = 0, .columns = 40, .largePrint = 1});
    EXPECT_EQ(platform::CurrentScreenSize(), (platform::ScreenSize{40, 50}));
    EXPECT_EQ(righeSchermo, 11);

    ScriviIngrandito("≡Fghijklmnopqrstuvwxyz"_it);
    EXPECT_EQ(OnScreen(0, 0), FromFont('F'));
    EXPECT_EQ(OnScreen(1, 0), FromFont('k'));
    // Five glyphs fit across 40 columns, so t is the fifteenth and fills the last place; the mark
    // in front takes none.
    EXPECT_EQ(OnScreen(2, 4), FromFont('t'));

    ScriviIngrandito("è"_it);
    EXPECT_EQ(OnScreen(0, 0), FromFont("è"_car));
    EXPECT_EQ(OnScreen(2, 4), Dots(13));
}

TEST(LargePrint, DrawsNothingWhenOff)
{
    Machine machine;
    Start(machine, {});
    std::ranges::fill(platform::Page(), platform::Cell{'x'});
    ScriviIngrandito("Testo");
    EXPECT_EQ(std::ranges::count(platform::Page(), platform::Cell{'x'}), 80 * 25);
}

} // namespace
} // namespace zelto::test
