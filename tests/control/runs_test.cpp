/*
 * Drives test runs from the main window through RunTest and checks three things: what each pattern
 * window shows, when the run ends, and which kind Globals::PatternKind holds afterwards. An
 * all-tests run steps through the visible group's kinds, one per input, and after the last one
 * puts back the kind from before the run. A single test ends on any input but keeps the kind
 * picked in the main window. Further tests cover escape, a close from the desktop, menu shortcuts,
 * switching groups and unticking All tests during a run. The ThreeScreenRun tests skip unless in
 * the harness; RunsOnThreeScreens runs them through RunWithScreens with a three-screen layout.
 */
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/Globals.h"
#include "control/wHelp.h"
#include "framework/application.h"
#include "framework/screens.h"
#include "run_fixture.h"
#include "support/screen_harness.h"

namespace {

// One input of each kind. The group walk takes them in turn by step index, and SingleTest runs
// once per entry; escape is left out because it ends a run its own way.
constexpr Input kInputs[] = {kClick,
                             {"x", Qt::Key_X, "x"},
                             {"space", Qt::Key_Space, " "},
                             {"return", Qt::Key_Return, "\r"},
                             {"up", Qt::Key_Up, ""},
                             {"down", Qt::Key_Down, ""},
                             {"a", Qt::Key_A, "a"},
                             {"pagedown", Qt::Key_PageDown, ""},
                             {"F1", Qt::Key_F1, ""}};

// A group's name (used in the test's name), its page index for ShowGroup, and the kinds an
// all-tests run shows on that page, in order.
struct GroupWalk {
  const char* name;
  std::int32_t page;
  std::vector<std::string> kinds;
};

class AllTestsWalk : public RunTest, public testing::WithParamInterface<GroupWalk> {};

// The gtest hook, found in the parameter's namespace, that prints a parameter by its name in
// failure messages.
void PrintTo(const GroupWalk& walk, std::ostream* out) { *out << walk.name; }

}  // namespace

TEST_P(AllTestsWalk, StepsThroughTheVisibleGroupAndRestoresTheKindAfterItsLast) {
  const GroupWalk& walk = GetParam();
  Choose("stColBlue");
  ASSERT_EQ(Globals::PatternKind, "ColBlue");
  AllTests(true);
  ShowGroup(walk.page);
  // The group's own page choice leaves the preview's kind alone here; the run starts from it.
  Globals::PatternKind = "ColBlue";

  // Pressing Test with All tests on saves the kind from before the run in OldPatternKind and shows
  // the group's first kind.
  PushTest();
  ASSERT_TRUE(PatternWindow(0).Visible());
  EXPECT_TRUE(PatternWindow(0).FullScreen());
  EXPECT_EQ(Globals::OldPatternKind, "ColBlue");
  // Each step checks the global kind and the window, then gives one input. Colors has 7 kinds, so
  // steps 0 to 6 use inputs click to "a", and the seventh input ends the run. Matching's 9 steps
  // use all nine inputs, since step % 9 runs from 0 to 8.
  for (std::size_t step = 0; step < walk.kinds.size(); ++step) {
    EXPECT_EQ(Globals::PatternKind, walk.kinds[step]) << "step " << step;
    EXPECT_EQ(ShownKind(0), walk.kinds[step]) << "step " << step;
    EXPECT_TRUE(PatternWindow(0).Visible());
    EXPECT_TRUE(TimerOn(0));
    // Every kind of input steps alike.
    Give(0, kInputs[step % std::size(kInputs)]);
  }
  // After the input on the last kind, the run is over and the kind saved at its start is back.
  EXPECT_EQ(Globals::PatternKind, "ColBlue") << "no wrap-around: the kind from before the run is back";
  EXPECT_FALSE(AnyPatternWindowActive());
}

// The lambda names each instance after its group, such as .../Colors, so a failing group shows in
// the test name.
INSTANTIATE_TEST_SUITE_P(
    Groups, AllTestsWalk,
    testing::Values(GroupWalk{"Colors", 0, {"ColWhite", "ColBlack", "ColRed", "ColGreen", "ColBlue", "ColGrayShades", "ColColorShades"}},
                    GroupWalk{"Geometry", 1, {"GeoGeometry", "GeoMargins", "GeoConvergency", "GeoResolution1", "GeoResolution2",
                                              "GeoPumpEffect", "GeoClockPhase", "GeoTracing", "GeoInvTracing"}},
                    GroupWalk{"Matching", 2, {"MatchWhite", "MatchGray25", "MatchGray50", "MatchGray75", "MatchBlack",
                                              "MatchGrayGraduations", "MatchRedGraduations", "MatchGreenGraduations",
                                              "MatchBlueGraduations"}},
                    GroupWalk{"Video", 3, {"VideoSmpteColAnalog", "VideoSmpteColDigital", "VideoOverscan"}}),
    [](const testing::TestParamInfo<GroupWalk>& info) { return std::string(info.param.name); });

class SingleTest : public RunTest, public testing::WithParamInterface<Input> {};

// The run starts on ColGreen; the one input given then ends it.
TEST_P(SingleTest, AnyInputButEscapeEndsASingleTestKeepingTheKind) {
  AllTests(false);
  Choose("stColGreen");
  PushTest();
  ASSERT_TRUE(PatternWindow(0).Visible());
  EXPECT_EQ(ShownKind(0), "ColGreen");
  // Another pattern picked in the main window meanwhile is the one the run leaves behind.
  Choose("stColGrayShades");
  Give(0, GetParam());
  EXPECT_EQ(Globals::PatternKind, "ColGrayShades");
  EXPECT_FALSE(AnyPatternWindowActive());
}

// One instance per entry of kInputs, named after the input, such as "pagedown".
INSTANTIATE_TEST_SUITE_P(Inputs, SingleTest, testing::ValuesIn(kInputs),
                         [](const testing::TestParamInfo<Input>& info) { return std::string(info.param.name); });

TEST_F(RunTest, ThePatternWindowClosedByTheDesktopEndsTheRunAsEscape) {
  AllTests(true);
  Choose("stColRed");
  PushTest();
  ASSERT_TRUE(PatternWindow(0).Visible());
  // With All tests on, the run starts from the group's first kind, not from the chosen ColRed.
  ASSERT_EQ(ShownKind(0), "ColWhite");
  ASSERT_NE(PatternWindow(0).Widget()->windowHandle(), nullptr);
  // Closing the native window as a desktop would; Settle lets the close be processed before the
  // checks.
  PatternWindow(0).Widget()->windowHandle()->close();
  Settle();
  EXPECT_FALSE(AnyPatternWindowActive());
  EXPECT_EQ(Globals::PatternKind, "ColRed");
  // Shown again by the next run, as always.
  PushTest();
  EXPECT_TRUE(PatternWindow(0).Visible());
  Escape(0);
}

TEST_F(RunTest, AMenuShortcutInAPatternWindowIsAKeyOfTheRun) {
  AllTests(true);
  PushTest();
  ASSERT_TRUE(PatternWindow(0).Visible());
  ASSERT_EQ(ShownKind(0), "ColWhite");
  // The pattern window is activated and settled first, so the keys reach it the way they would
  // with it in front.
  PatternWindow(0).Widget()->activateWindow();
  Settle();
  // Ctrl+H (explanations) steps the run instead of showing the explanation window.
  QTest::keyClick(PatternWindow(0).Widget(), Qt::Key_H, Qt::ControlModifier);
  Settle();
  EXPECT_EQ(ShownKind(0), "ColBlack");
  EXPECT_FALSE(wHelp().Visible());
  // Ctrl+2 (Geometry) neither changes the main window's group nor leaves the run's.
  QTest::keyClick(PatternWindow(0).Widget(), Qt::Key_2, Qt::ControlModifier);
  Settle();
  // The second shortcut steps once more: ColWhite, then ColBlack, then ColRed.
  EXPECT_EQ(ShownKind(0), "ColRed");
  // Page 0 is Colors; the shortcut for page 2 left it as it was.
  EXPECT_EQ(wMain().Find<fw::PagePanel>("ppTestKind")->Value(), 0);
  Escape(0);
  EXPECT_FALSE(AnyPatternWindowActive());
}

TEST_F(RunTest, EscapeEndsAtOnceAndPutsBackTheKindFromBeforeTheRun) {
  // In the all-tests pass, two clicks step ColWhite, ColBlack, ColRed. Escape must restore the
  // kind from before the run, not the ColBlue picked meanwhile.
  for (const bool allTests : {false, true}) {
    AllTests(allTests);
    ShowGroup(0);
    Choose("stColRed");
    PushTest();
    if (allTests) {
      Give(0, kClick);
      Give(0, kClick);
      EXPECT_EQ(ShownKind(0), "ColRed");
    }
    Choose("stColBlue");  // picked in the main window during the run: escape still restores
    Escape(0);
    EXPECT_EQ(Globals::PatternKind, "ColRed") << "all tests " << allTests;
    EXPECT_FALSE(AnyPatternWindowActive());
  }
}

TEST_F(RunTest, AKindOfAnotherGroupIsShownAgainUntilEscape) {
  AllTests(true);
  ShowGroup(0);
  Choose("stColBlack");
  PushTest();
  EXPECT_EQ(ShownKind(0), "ColWhite");
  ShowGroup(1);  // switched during the run: "ColWhite" is not a Geometry kind
  // While Geometry is shown, each click keeps ColWhite on screen and the window open; no input
  // ends or advances the run.
  for (int i = 0; i < 3; ++i) {
    Give(0, kClick);
    EXPECT_EQ(Globals::PatternKind, "ColWhite");
    EXPECT_TRUE(PatternWindow(0).Visible());
  }
  // Back on its own group the run goes on from where it stands.
  ShowGroup(0);
  // The next click steps from ColWhite to ColBlack, as if the group had never changed.
  Give(0, kClick);
  EXPECT_EQ(ShownKind(0), "ColBlack");
  Escape(0);
  // Escape restores the ColBlack chosen before the run.
  EXPECT_EQ(Globals::PatternKind, "ColBlack");
  EXPECT_FALSE(AnyPatternWindowActive());
}

TEST_F(RunTest, UntickingAllTestsDuringARunMakesTheNextInputEndIt) {
  AllTests(true);
  // Group 3 is Video; its run starts on VideoSmpteColAnalog, and one click moves it to
  // VideoSmpteColDigital.
  ShowGroup(3);
  PushTest();
  Give(0, kClick);
  EXPECT_EQ(ShownKind(0), "VideoSmpteColDigital");
  AllTests(false);
  // With All tests now off, this input ends the run as a single test would, keeping the kind on
  // screen.
  Give(0, kClick);
  EXPECT_EQ(Globals::PatternKind, "VideoSmpteColDigital");
  EXPECT_FALSE(AnyPatternWindowActive());
}

TEST_F(RunTest, ClosingTheMainWindowQuitsWithZero) {
  wMain().Close();
  EXPECT_EQ(fw::RunEventLoop(), 0);
}

// ---- Three screens ----------------------------------------------------------------------

namespace {

// Records the order in which windows show.
class ShowOrder : public QObject {
public:
  std::vector<std::size_t> shown;

  // Must be called once the windows exist and before the run, or their Show events go unrecorded.
  void Watch() {
    for (std::size_t i = 0; i < wMain().TestWindow.size(); ++i) PatternWindow(i).Widget()->installEventFilter(this);
  }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Show) return false;
    for (std::size_t i = 0; i < wMain().TestWindow.size(); ++i)
      if (PatternWindow(i).Widget() == watched) shown.push_back(i);
    return false;
  }
};

using ThreeScreenRun = RunTest;

// Three screens side by side, each starting where the previous one ends: 0 + 1024 = 1024, then
// 1024 + 1280 = 2304.
const std::vector<fw::ScreenInfo> kThree = {{0, 0, 1024, 768, 32, 1.0}, {1024, 0, 1280, 1024, 32, 1.0}, {2304, 0, 800, 600, 32, 1.0}};

}  // namespace

TEST_F(ThreeScreenRun, AllMonitorsShowsEveryWindowInOrderAndStepsThemTogether) {
  SKIP_UNLESS_IN_HARNESS();
  ASSERT_EQ(wMain().TestWindow.size(), 3u);
  AllMonitors(true);
  AllTests(true);
  ShowGroup(0);
  ShowOrder order;
  order.Watch();
  PushTest();
  // The windows are shown in screen order, one Show each.
  EXPECT_EQ(order.shown, (std::vector<std::size_t>{0, 1, 2}));
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_TRUE(PatternWindow(i).Visible() && PatternWindow(i).FullScreen()) << i;
    EXPECT_EQ(ShownKind(i), "ColWhite") << i;
    // Each renders for its own screen.
    EXPECT_EQ(PatternWindow(i).Find<cPatternCanvas>("cvPattern")->Backdrop()->Width(), fw::Screen(static_cast<std::int32_t>(i)).Width);
  }
  // A click on window 1 and an "x" key on window 2 each step every window: ColWhite, then
  // ColBlack, then ColRed.
  Give(1, kClick);
  Give(2, kInputs[1]);
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(ShownKind(i), "ColRed") << i;
  Escape(0);
  EXPECT_FALSE(AnyPatternWindowActive());
  // Escape on window 0 ends the run on all three windows and restores the kind the run started
  // from.
  EXPECT_EQ(Globals::PatternKind, "ColWhite");
}

TEST_F(ThreeScreenRun, ARunOnOneMonitorShowsItsWindowOnlyAndItsEndHidesThemAll) {
  SKIP_UNLESS_IN_HARNESS();
  AllTests(false);
  ChooseMonitor(1);
  ASSERT_EQ(Globals::ActiveScreen, 1);
  Choose("stColRed");
  PushTest();
  EXPECT_FALSE(PatternWindow(0).Visible());
  EXPECT_TRUE(PatternWindow(1).Visible());
  EXPECT_FALSE(PatternWindow(2).Visible());
  // Window 1 is drawn at the width of screen 1, which is 1280.
  EXPECT_EQ(PatternWindow(1).Find<cPatternCanvas>("cvPattern")->Backdrop()->Width(), 1280);
  Give(1, kClick);
  EXPECT_FALSE(AnyPatternWindowActive());

  // A run begun on all monitors that the user narrows to one meanwhile still ends on all.
  AllMonitors(true);
  PushTest();
  AllMonitors(false);
  // Window 2 only takes part in an all-monitors run; an input there still ends it after the
  // narrowing.
  Give(2, kClick);
  EXPECT_FALSE(AnyPatternWindowActive());
}

TEST_F(ThreeScreenRun, ScreensThatGoLeaveTheRunAndAGoneMonitorStartsNothing) {
  SKIP_UNLESS_IN_HARNESS();
  ASSERT_EQ(wMain().TestWindow.size(), 3u);
  AllTests(true);
  ShowGroup(0);
  AllMonitors(true);

  // One screen fewer before the run: its window stays out of it.
  fw::SetScreensForTesting(std::vector<fw::ScreenInfo>(kThree.begin(), kThree.begin() + 2));
  PushTest();
  EXPECT_TRUE(PatternWindow(0).Visible());
  EXPECT_TRUE(PatternWindow(1).Visible());
  EXPECT_FALSE(PatternWindow(2).Visible());

  // Another goes during the run: the next step repaints what is left and lets its window go.
  fw::SetScreensForTesting(std::vector<fw::ScreenInfo>(kThree.begin(), kThree.begin() + 1));
  Give(0, kClick);
  EXPECT_EQ(ShownKind(0), "ColBlack");
  EXPECT_EQ(ShownKind(1), "ColWhite") << "not repainted for a screen that is gone";
  EXPECT_FALSE(PatternWindow(1).Visible());
  EXPECT_FALSE(TimerOn(1));
  Escape(0);
  EXPECT_FALSE(AnyPatternWindowActive());

  // The chosen monitor has gone: Test shows nothing and changes no kind.
  AllMonitors(false);
  ChooseMonitor(2);
  Choose("stColGreen");
  fw::SetScreensForTesting(std::vector<fw::ScreenInfo>(kThree.begin(), kThree.begin() + 2));
  // OldPatternKind unchanged shows that the run never started.
  const std::string old = Globals::OldPatternKind;
  PushTest();
  EXPECT_FALSE(AnyPatternWindowActive());
  EXPECT_EQ(Globals::PatternKind, "ColGreen");
  EXPECT_EQ(Globals::OldPatternKind, old);

  // More screens than windows: a run covers the windows there are.
  fw::SetScreensForTesting(std::vector<fw::ScreenInfo>{kThree[0], kThree[1], kThree[2], {3104, 0, 640, 480, 32, 1.0}});
  AllMonitors(true);
  PushTest();
  // The fourth screen has no window; only the three that exist are checked.
  for (std::size_t i = 0; i < 3; ++i) EXPECT_TRUE(PatternWindow(i).Visible()) << i;
  Give(2, kClick);
  Escape(1);
  EXPECT_FALSE(AnyPatternWindowActive());
}

TEST(RunsOnThreeScreens, InALayoutOfTheirOwn) {
  // Skipped inside the harness, where the ThreeScreenRun tests themselves run; status 0 means they
  // all passed under this layout.
  if (InHarness()) GTEST_SKIP();
  EXPECT_EQ(RunWithScreens({{0, 0, 1024, 768}, {1024, 0, 1280, 1024}, {2304, 0, 800, 600}}, "ThreeScreenRun.*"), 0);
}
