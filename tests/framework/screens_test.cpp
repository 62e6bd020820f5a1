/*
 * Checks how the fw screen functions report monitors. The ScreensHarness tests skip unless in the
 * harness. LayoutsOfOneTwoAndThreeScreens runs each of them through RunWithScreens with its own
 * layout and expects status 0. SetScreensForTesting puts a list in place of the real one, and
 * std::nullopt brings the real one back. ScreenIndexOf finds a monitor by its name when it has
 * one, else by its corner.
 */
#include "framework/screens.h"

#include <gtest/gtest.h>

#include "framework/ref.h"
#include "support/screen_harness.h"

using namespace fw;

TEST(ScreensHarness, OneScreen) {
  SKIP_UNLESS_IN_HARNESS();
  ASSERT_EQ(ScreenCount(), 1);
  EXPECT_EQ(Screen(0).Width, 1366);
  EXPECT_EQ(Screen(0).Height, 768);
  EXPECT_EQ(Screen(0).Depth, 32);
}

TEST(ScreensHarness, ThreeScreensInOrder) {
  SKIP_UNLESS_IN_HARNESS();
  ASSERT_EQ(ScreenCount(), 3);
  EXPECT_EQ(Screen(0).Left, 0);
  EXPECT_EQ(Screen(1).Left, 1024);
  EXPECT_EQ(Screen(1).Width, 1280);
  EXPECT_EQ(Screen(1).Height, 1024);
  EXPECT_EQ(Screen(2).Left, 2304);
  EXPECT_EQ(Screen(2).Width, 800);
  EXPECT_THROW(Screen(3), OutOfBoundsException);
}

// The layout gives this screen 1280 x 720 at scale 2.0; it is reported doubled, as 2560 x 1440.
TEST(ScreensHarness, ScaledScreenInPhysicalPixels) {
  SKIP_UNLESS_IN_HARNESS();
  ASSERT_EQ(ScreenCount(), 2);
  EXPECT_EQ(Screen(1).Width, 2560);
  EXPECT_EQ(Screen(1).Height, 1440);
  EXPECT_DOUBLE_EQ(Screen(1).Scale, 2.0);
}

TEST(ScreensHarness, ScaledByQtInPhysicalPixelsToThePixel) {
  SKIP_UNLESS_IN_HARNESS();
  ASSERT_EQ(ScreenCount(), 2);
  // 1024 / 1.5 is no whole number of logical pixels; the screen still has 1024 rows.
  EXPECT_EQ(Screen(0).Width, 1280);
  EXPECT_EQ(Screen(0).Height, 1024);
  EXPECT_DOUBLE_EQ(Screen(0).Scale, 1.5);
  EXPECT_EQ(Screen(1).Left, 1280);
  // The size is the layout's times its own 2.0, not times the 3.0 scale: 1366 gives 2732 and 767
  // gives 1534.
  EXPECT_EQ(Screen(1).Width, 2 * 1366);
  EXPECT_EQ(Screen(1).Height, 2 * 767);
  EXPECT_DOUBLE_EQ(Screen(1).Scale, 3.0);
}

// Each layout goes with the single harness test that checks it. The fourth call also passes "1.5",
// the run in which ScaledByQt... expects scales of 1.5 and 3.0.
TEST(Screens, LayoutsOfOneTwoAndThreeScreens) {
  EXPECT_EQ(RunWithScreens({{0, 0, 1366, 768}}, "ScreensHarness.OneScreen"), 0);
  EXPECT_EQ(RunWithScreens({{0, 0, 1024, 768}, {1024, 0, 1280, 1024}, {2304, 0, 800, 600}},
                           "ScreensHarness.ThreeScreensInOrder"),
            0);
  EXPECT_EQ(RunWithScreens({{0, 0, 1024, 768}, {1024, 0, 1280, 720, 2.0}}, "ScreensHarness.ScaledScreenInPhysicalPixels"),
            0);
  EXPECT_EQ(RunWithScreens({{0, 0, 1280, 1024}, {1280, 0, 1366, 767, 2.0}}, "ScreensHarness.ScaledByQtInPhysicalPixelsToThePixel",
                           "1.5"),
            0);
}

TEST(Screens, TestListReplacesTheRealOne) {
  SetScreensForTesting(std::vector<ScreenInfo>{{0, 0, 640, 480, 8, 1.0}, {640, 0, 800, 600, 16, 1.0}});
  EXPECT_EQ(ScreenCount(), 2);
  EXPECT_EQ(Screen(1).Depth, 16);
  // An empty list gives zero screens, and any index then throws.
  SetScreensForTesting(std::vector<ScreenInfo>{});
  EXPECT_EQ(ScreenCount(), 0);
  EXPECT_THROW(Screen(0), OutOfBoundsException);
  // Restoring the real list keeps later tests in this process from seeing the test screens.
  SetScreensForTesting(std::nullopt);
  EXPECT_GE(ScreenCount(), 1);
}

TEST(Screens, AMonitorIsKnownByItsNameElseByItsCorner) {
  SetScreensForTesting(std::vector<ScreenInfo>{{0, 0, 1280, 1024, 32, 1.0, "L"},
                                               {1280, 0, 1024, 768, 32, 1.0, "R"},
                                               {0, 1024, 800, 600, 32, 1.0}});
  // Back elsewhere and at another size, a named monitor is still itself.
  EXPECT_EQ(ScreenIndexOf({2000, 50, 640, 480, 24, 1.0, "R"}), 1);
  // A name that differs means a different monitor, even at the same corner.
  EXPECT_EQ(ScreenIndexOf({0, 0, 1280, 1024, 32, 1.0, "X"}), -1) << "another name at L's corner";
  // Unnamed, so the corner decides: (0, 1024) matches the third screen despite the other size.
  EXPECT_EQ(ScreenIndexOf({0, 1024, 1920, 1080, 32, 1.0}), 2);
  EXPECT_EQ(ScreenIndexOf({0, 0, 1280, 1024, 32, 1.0}), -1) << "an unnamed one is not L, whose corner it shares";
  // With no screens at all, nothing matches and the result is -1.
  SetScreensForTesting(std::vector<ScreenInfo>{});
  EXPECT_EQ(ScreenIndexOf({0, 0, 1280, 1024, 32, 1.0, "L"}), -1);
  SetScreensForTesting(std::nullopt);
}
