/*
 * Checks the conversions between twips, 1440 to the inch, and pixels at a given dpi, each
 * direction against its own table of worked values.
 */
#include "play/twips.h"

#include <gtest/gtest.h>

namespace {

struct TwipsCase {
    int twips;
    int dpi;
    int pixels;
};

// Both windows round through here; halves go away from zero.
TEST(Twips, ToPixels) {
    // 1 twip at 720 dpi is exactly half a pixel; 2'000'000'000 * 192 outgrows 32 bits before the
    // division by 1440.
    for (const TwipsCase& c :
         {TwipsCase{1440, 96, 96}, TwipsCase{1440, 144, 144}, TwipsCase{7, 96, 0},
          TwipsCase{8, 96, 1}, TwipsCase{1, 720, 1}, TwipsCase{-1, 720, -1}, TwipsCase{-8, 96, -1},
          TwipsCase{0, 96, 0}, TwipsCase{5295, 120, 441},
          TwipsCase{2'000'000'000, 192, 266'666'667}}) {
        EXPECT_EQ(TwipsToPixels(c.twips, c.dpi), c.pixels) << c.twips << " at " << c.dpi;
    }
}

TEST(Twips, FromPixels) {
    // Here pixels is the input: 3 at 200 dpi are 21.6 twips, so 22.
    for (const TwipsCase& c :
         {TwipsCase{15, 96, 1}, TwipsCase{10, 144, 1}, TwipsCase{14, 100, 1}, TwipsCase{22, 200, 3},
          TwipsCase{-22, 200, -3}, TwipsCase{1440, 97, 97}, TwipsCase{1, 2880, 2}}) {
        EXPECT_EQ(PixelsToTwips(c.pixels, c.dpi), c.twips) << c.pixels << " at " << c.dpi;
    }
}

}  // namespace
