/*
 * Checks that dates, bit masks and the bits of global commands are converted exactly, and that
 * malformed dates give no value.
 */
#include "lib/libasm/bits.h"
#include "lib/libasm/dates.h"

#include <gtest/gtest.h>

namespace zelto::test {
namespace {

TEST(Dates, AreReadInEveryFormThatTheSystemWrites)
{
    for (const char* text : {"25/12/1999", "25-12-1999", "25/12/99", "19991225", "991225"})
        EXPECT_EQ(ScomponiData(text), (Data{25, 12, 1999})) << text;
    // Refused are single-digit parts, seven digits and a blank inside the year.
    for (const char* text : {"", "1/2/99", "1991225", "25/12/ 999"})
        EXPECT_EQ(ScomponiData(text), std::nullopt) << text;
}

TEST(Bits, BecomeMarksAndBack)
{
    // Position 1 is the lowest bit: marks at 1, 3 and 32 give 1 + 4 + 0x80000000.
    const std::string marks = "s s" + std::string(28, ' ') + 's';
    EXPECT_EQ(StringaInBit(marks), 0x8000'0005);
    EXPECT_EQ(BitInStringa(0x8000'0005, 32), marks);
    // Only a small s counts, here at position 4, hence 8.
    EXPECT_EQ(StringaInBit("Sa s"), 8);
}

TEST(Bits, OnlyGlobalCommandsHaveOne)
{
    EXPECT_EQ(BitComando(CodiceTasto::CtrlF3), 4);
    EXPECT_EQ(BitComando(CodiceTasto::AltF7), 0x4'0000);
    EXPECT_EQ(BitComando(CodiceTasto::CtrlInizio), 0);
}

} // namespace
} // namespace zelto::test
