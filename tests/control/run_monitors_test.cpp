// Runs while monitors go and come back: the offscreen platform's screens change under the
// running program as Qt sees a monitor switched off and on.
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Globals.h"
#include "framework/screens.h"
#include "run_fixture.h"
#include "support/screen_harness.h"

namespace {

const HarnessScreen kL{0, 0, 1280, 1024, 1.0, "L"};
const HarnessScreen kR{1280, 0, 1024, 768, 1.0, "R"};

using MonitorsComeAndGo = RunTest;

void Change(const std::vector<HarnessScreen>& screens) {
  ASSERT_TRUE(ChangeHarnessScreens(screens));
}

std::size_t ShownCount() {
  std::size_t shown = 0;
  for (std::size_t i = 0; i < wMain().TestWindow.size(); ++i) shown += PatternWindow(i).Visible() ? 1 : 0;
  return shown;
}

// The window is shown full screen on the named monitor, edge to edge, and its pattern is of the
// monitor's size.
void ExpectCovers(std::size_t window, const HarnessScreen& monitor, const std::string& kind) {
  SCOPED_TRACE("window " + std::to_string(window) + " on " + monitor.name);
  class wPattern& w = PatternWindow(window);
  ASSERT_TRUE(w.Visible());
  EXPECT_TRUE(TimerOn(window));
  ASSERT_NE(w.Widget()->windowHandle(), nullptr);
  EXPECT_EQ(w.Widget()->windowHandle()->screen()->name().toStdString(), monitor.name);
  EXPECT_EQ(w.Widget()->geometry(), QRect(monitor.x, monitor.y, monitor.width, monitor.height));
  EXPECT_EQ(ShownKind(window), kind);
  const auto backdrop = w.Find<cPatternCanvas>("cvPattern")->Backdrop();
  ASSERT_TRUE(backdrop);
  EXPECT_EQ(backdrop->Width(), monitor.width);
  EXPECT_EQ(backdrop->Height(), monitor.height);
}

}  // namespace

TEST_F(MonitorsComeAndGo, ASynchronousRunLetsAGoneMonitorsWindowGoAndTakesTheMonitorBack) {
  SKIP_UNLESS_IN_HARNESS();
  ASSERT_EQ(wMain().TestWindow.size(), 2u);
  AllMonitors(true);
  AllTests(false);
  Choose("stColRed");
  PushTest();
  ExpectCovers(0, kL, "ColRed");
  ExpectCovers(1, kR, "ColRed");

  // Hidden at once, before Qt would move it onto L, and not shown there afterwards.
  Change({kL});
  EXPECT_FALSE(PatternWindow(1).Visible());
  EXPECT_FALSE(TimerOn(1));
  Settle();
  EXPECT_EQ(ShownCount(), 1u);
  ExpectCovers(0, kL, "ColRed");

  Change({kL, kR});
  Settle();
  EXPECT_EQ(ShownCount(), 2u);
  ExpectCovers(0, kL, "ColRed");
  ExpectCovers(1, kR, "ColRed");

  // Back with another size, it gets its pattern at that size.
  const HarnessScreen smaller{1280, 0, 800, 600, 1.0, "R"};
  Change({kL});
  Change({kL, smaller});
  Settle();
  ExpectCovers(1, smaller, "ColRed");

  Escape(1);
  EXPECT_FALSE(AnyPatternWindowActive());
  EXPECT_EQ(Globals::PatternKind, "ColRed");
}

TEST_F(MonitorsComeAndGo, AMonitorBackInAnAllTestsRunShowsWhatTheOthersShowAndStepsWithThem) {
  SKIP_UNLESS_IN_HARNESS();
  AllMonitors(true);
  AllTests(true);
  ShowGroup(0);
  Choose("stColBlue");
  PushTest();
  Change({kL});
  Settle();
  Give(0, kClick);
  ExpectCovers(0, kL, "ColBlack");
  EXPECT_FALSE(PatternWindow(1).Visible()) << "a step brings no window back without its monitor";

  Change({kL, kR});
  Settle();
  ExpectCovers(1, kR, "ColBlack");
  Give(1, kClick);
  ExpectCovers(0, kL, "ColRed");
  ExpectCovers(1, kR, "ColRed");
  Escape(0);
  EXPECT_FALSE(AnyPatternWindowActive());
  EXPECT_EQ(Globals::PatternKind, "ColBlue");
}

TEST_F(MonitorsComeAndGo, ARunOnTheMonitorThatGoesEndsAsEscapeAndStaysEnded) {
  SKIP_UNLESS_IN_HARNESS();
  AllMonitors(false);
  AllTests(true);
  ShowGroup(0);
  ChooseMonitor(1);
  Choose("stColRed");
  PushTest();
  ExpectCovers(1, kR, "ColWhite");
  EXPECT_FALSE(PatternWindow(0).Visible());

  Change({kL});
  Settle();
  EXPECT_FALSE(AnyPatternWindowActive());
  EXPECT_EQ(Globals::PatternKind, "ColRed") << "the kind from before the run, as after escape";
  EXPECT_TRUE(wMain().Visible());
  // The monitor list stays as it was made; the gone monitor's row is still chosen.
  EXPECT_EQ(wMain().Find<fw::PopupMenu>("pmMonitor")->ListCount(), 2);
  EXPECT_EQ(Globals::ActiveScreen, 1);

  Change({kL, kR});
  Settle();
  EXPECT_FALSE(AnyPatternWindowActive()) << "the run is over; nothing comes back with the monitor";
  // Test covers it again.
  PushTest();
  ExpectCovers(1, kR, "ColWhite");
  Escape(1);
}

TEST_F(MonitorsComeAndGo, TheWindowsStayWithTheirMonitorsWhenThePrimaryGoes) {
  SKIP_UNLESS_IN_HARNESS();
  AllMonitors(true);
  AllTests(true);
  ShowGroup(0);
  PushTest();

  // R becomes screen 0: its window stays, and steps at R's size.
  Change({kR});
  Settle();
  EXPECT_FALSE(PatternWindow(0).Visible());
  EXPECT_EQ(PatternWindow(1).ScreenNo, 0);
  Give(1, kClick);
  ExpectCovers(1, kR, "ColBlack");

  // L comes back after R in Qt's list, and gets its own window.
  Change({kR, kL});
  Settle();
  ExpectCovers(0, kL, "ColBlack");
  ExpectCovers(1, kR, "ColBlack");
  Escape(0);

  // A run on R alone (screen 0 now) goes on while L is away.
  AllMonitors(false);
  ChooseMonitor(0);
  PushTest();
  ExpectCovers(0, kR, "ColWhite");
  Change({kR});
  Settle();
  ExpectCovers(0, kR, "ColWhite");
  Give(0, kClick);
  ExpectCovers(0, kR, "ColBlack");
  Escape(0);
  EXPECT_FALSE(AnyPatternWindowActive());
}

TEST(RunsWhileMonitorsComeAndGo, OnTwoMonitorsOfTheirOwn) {
  if (InHarness()) GTEST_SKIP();
  EXPECT_EQ(RunWithScreens({kL, kR}, "MonitorsComeAndGo.*"), 0);
}
