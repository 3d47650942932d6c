/*
 * Pins down the conversion between UTF-8 and one-byte code page text, for literals while compiling
 * and for strings at run time.
 */
#include "platform/code_page.h"

#include <gtest/gtest.h>

namespace zelto::platform {
namespace {

static_assert("perché ≡file␂"_it == "perch\x82 \xF0"
                                    "file\x02");
static_assert("␀a"_it.size() == 2);

TEST(CodePage, EveryByteSurvivesTheTripThroughUtf8)
{
    std::string all;
    for (int byte = 0; byte < 256; ++byte)
        all += static_cast<char>(byte);
    EXPECT_EQ(FromUtf8(ToUtf8(all)), all);
}

TEST(CodePage, ForeignAndMalformedTextIsRefused)
{
    // Covers a character outside the code page, stray halves of two-byte sequences and an overlong
    // zero.
    for (const char* utf8 : {"10 €", "\xC3", "\xA8", "\xC3x", "\xC0\x80"})
        EXPECT_FALSE(FromUtf8(utf8)) << utf8;
}

} // namespace
} // namespace zelto::platform
