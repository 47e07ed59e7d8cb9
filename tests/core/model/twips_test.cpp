/*
 * Checks twipsToPixels and pixelsToTwips, which round to the nearest unit with halves going away
 * from zero, symmetric about zero, and that converting pixels to twips and back returns the same
 * pixel at common resolutions.
 */
#include "core/model/twips.h"

#include <gtest/gtest.h>

namespace tev {
namespace {

struct TwipsCase {
  int value;
  int dpi;
  int expected;
};

TEST(Twips, ToPixelsRoundsToTheNearestPixelOnBothSidesOfZero) {
  // At 96 dpi a pixel is 15 twips: 7 twips is 0.47 pixel and gives 0, 8 is 0.53 and gives 1; 720
  // twips at 1 dpi is exactly half a pixel and gives 1, or -1.
  const TwipsCase cases[] = {
      {15, 96, 1},       {7, 96, 0},  {8, 96, 1},    {1440, 120, 120},
      {0, 96, 0},        {-7, 96, 0}, {-8, 96, -1},  {-15, 96, -1},
      {-4500, 96, -300}, {720, 1, 1}, {-720, 1, -1}, {2880, 144, 288},
  };
  for (const TwipsCase& c : cases) {
    EXPECT_EQ(twipsToPixels(c.value, c.dpi), c.expected) << c.value << " twips at " << c.dpi;
  }
}

TEST(Twips, ToTwipsRoundsToTheNearestTwipOnBothSidesOfZero) {
  // At 0 and -5 dpi one pixel still gives 15 twips, the 96 dpi value, so pixelsToTwips falls back
  // to 96 for a resolution that is not positive.
  const TwipsCase cases[] = {
      {1, 96, 15},  {-1, 96, -15}, {100, 96, 1500}, {-300, 96, -4500}, {1, 97, 15}, {-1, 97, -15},
      {1, 120, 12}, {0, 120, 0},   {7, 0, 105},     {-7, 0, -105},     {2, -5, 30},
  };
  for (const TwipsCase& c : cases) {
    EXPECT_EQ(pixelsToTwips(c.value, c.dpi), c.expected) << c.value << " pixels at " << c.dpi;
  }
}

TEST(Twips, APlaceSurvivesTheWayThereAndBack) {
  for (const int dpi : {72, 96, 120, 144, 192}) {
    for (int pixels = -3000; pixels <= 3000; pixels += 7) {
      EXPECT_EQ(twipsToPixels(pixelsToTwips(pixels, dpi), dpi), pixels) << pixels << " at " << dpi;
    }
  }
}

}  // namespace
}  // namespace tev
