/*
 * Draws on the text screen of an attached test machine, then reads back either the cells of its
 * pages or the rows that a "screen" script step writes down.
 */
#include "platform/screen.h"
#include "tests/support/machine.h"

#include <gmock/gmock.h>

namespace zelto::platform {
namespace {

std::vector<std::string> Rows(test::Machine& machine)
{
    machine.Script("screen");
    return machine.TakeTranscript().Lines("row");
}

TEST(Screen, PrintActsLikeATeletype)
{
    test::Machine machine;
    machine.Attach();
    SetScreenSize({.columns = 40, .rows = 25});

    // The tab goes to column 8, the backspace lets d replace c, and A lands on a.
    Print("lost\r\nab\tc\bd\rA");
    SetCursor({.row = 99, .column = 38});
    // Row 99 was brought back to the last one; z wraps and scrolls "lost" away.
    Print("xyz");

    const auto rows = Rows(machine);
    EXPECT_EQ(rows.at(0), "1 Ab      d");
    EXPECT_EQ(rows.at(23), "24 " + std::string(38, ' ') + "xy");
    EXPECT_EQ(rows.at(24), "25 z");
    EXPECT_EQ(CurrentCursor().column, 1);
}

TEST(Screen, OnlyANewSizeClearsThePages)
{
    test::Machine machine;
    machine.Attach();
    Page(3).front().character = 'x';
    Print("y");

    // Setting the size already in force leaves page 3 alone, and ClearScreen wipes just the
    // current page.
    SetScreenSize({.columns = 80, .rows = 25});
    ClearScreen();
    EXPECT_EQ(Page(3).front().character, 'x');
    EXPECT_EQ(Page().front(), Cell{});

    SetScreenSize({.columns = 80, .rows = 50});
    EXPECT_EQ(Page(3).front(), Cell{});
    EXPECT_EQ(Rows(machine).size(), 50);
    EXPECT_TRUE(Page(pageCount).empty());
}

} // namespace
} // namespace zelto::platform
