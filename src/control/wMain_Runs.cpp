#include "control/wMain.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>

#include "app/Globals.h"
#include "control/PatternGroups.h"
#include "framework/application.h"
#include "framework/controls/check_box.h"
#include "framework/controls/page_panel.h"
#include "framework/screens.h"
#include "framework/strings.h"
#include "framework/timer.h"
#include "patterns/wPattern.h"

// TestWindow holds the windows made for the screens attached at start-up, while monitors may
// come and go afterwards. A run starts window i on screen i, as far as both exist; from then on
// a shown window stays with its monitor. When the monitor goes, its window leaves the run at
// once, and a run left without a window ends as escape ends it; in a run on all monitors, a
// monitor that comes back is covered again by its own window. Ending a run hides every window
// made at start-up, whatever the screens do.
namespace {

using Windows = std::vector<fw::Ref<class wPattern>>;

bool Reachable(const Windows& windows, std::int32_t i) {
  return i >= 0 && i < fw::ScreenCount() && static_cast<std::size_t>(i) < windows.size() &&
         windows[static_cast<std::size_t>(i)];
}

void StopWindow(class wPattern& window) {
  window.Hide();
  window.Find<fw::Timer>("tiRefresh")->Mode(0);
}

void EndRun(const Windows& windows) {
  for (const auto& window : windows)
    if (window) StopWindow(*window);
}

bool SamePlace(const fw::ScreenInfo& a, const fw::ScreenInfo& b) {
  return a.Left == b.Left && a.Top == b.Top && a.Width == b.Width && a.Height == b.Height;
}

// The hidden window to cover a screen that no window of the run shows: the one that showed
// that monitor before, else the screen's own by index, else any.
std::optional<std::size_t> WindowToCover(const Windows& windows, const std::vector<std::optional<fw::ScreenInfo>>& shownOn,
                                         std::int32_t screen) {
  const auto free = [&windows](std::size_t i) { return windows[i] && !windows[i]->Visible(); };
  for (std::size_t i = 0; i < windows.size(); ++i)
    if (free(i) && shownOn[i] && fw::ScreenIndexOf(*shownOn[i]) == screen) return i;
  const auto own = static_cast<std::size_t>(screen);
  if (own < windows.size() && free(own)) return own;
  for (std::size_t i = 0; i < windows.size(); ++i)
    if (free(i)) return i;
  return std::nullopt;
}

}  // namespace

bool wMain::RunGoing() const {
  return std::any_of(TestWindow.begin(), TestWindow.end(), [](const auto& w) { return w && w->Visible(); });
}

void wMain::ShowOnScreen(std::size_t window, std::int32_t screen) {
  class wPattern& w = *TestWindow[window];
  const fw::ScreenInfo monitor = w.PlaceOn(screen);
  w.FullScreen(false);
  w.FullScreen(true);
  w.Show();
  runMonitors_[window] = monitor;
}

void wMain::pbRun_Action() {
  // A run that would show nothing (its monitor has gone) is no run: the kinds stay as they are.
  const std::int32_t first = AllMonitorsSync ? 0 : Globals::ActiveScreen;
  if (!Reachable(TestWindow, first)) return;

  Globals::OldPatternKind = Globals::PatternKind;
  if (Find<fw::CheckBox>("cbAllTests")->Value())
    if (const PatternGroup* group = GroupOnPage(Find<fw::PagePanel>("ppTestKind")->Value()))
      Globals::PatternKind = std::string(group->kinds.front());

  // Started while another run shows on some monitor, the run joins it.
  if (!RunGoing()) {
    runOnAllMonitors_ = false;
    runMonitors_.assign(TestWindow.size(), std::nullopt);
  }
  runOnAllMonitors_ = runOnAllMonitors_ || AllMonitorsSync;
  if (!AllMonitorsSync) {
    ShowOnScreen(static_cast<std::size_t>(first), first);
    return;
  }
  for (std::int32_t i = 0; Reachable(TestWindow, i); ++i) ShowOnScreen(static_cast<std::size_t>(i), i);
}

void wMain::Event_ScreensChanged() {
  if (RunGoing()) FollowScreens();
}

void wMain::FollowScreens() {
  // A window may have been shown without a run started here (tests show them directly).
  runMonitors_.resize(TestWindow.size());

  // A window whose monitor has gone is hidden before the system can move it onto another one;
  // the others learn their monitor's index now, and cover it afresh where it changed its place
  // or size.
  std::vector<bool> covered(static_cast<std::size_t>(std::max(fw::ScreenCount(), 0)), false);
  for (std::size_t i = 0; i < TestWindow.size(); ++i) {
    if (!TestWindow[i] || !TestWindow[i]->Visible()) continue;
    const std::optional<fw::ScreenInfo>& shownOn = runMonitors_[i];
    const std::int32_t now = shownOn ? fw::ScreenIndexOf(*shownOn) : -1;
    if (now < 0) {
      StopWindow(*TestWindow[i]);
      continue;
    }
    covered[static_cast<std::size_t>(now)] = true;
    if (SamePlace(fw::Screen(now), *shownOn)) TestWindow[i]->ScreenNo = now;
    else ShowOnScreen(i, now);
  }
  if (!RunGoing()) {
    Globals::PatternKind = Globals::OldPatternKind;
    EndRun(TestWindow);
    return;
  }

  // In a run on all monitors every monitor there is shows the run, as far as there are windows.
  if (!runOnAllMonitors_) return;
  for (std::size_t screen = 0; screen < covered.size(); ++screen) {
    if (covered[screen]) continue;
    const auto index = static_cast<std::int32_t>(screen);
    const std::optional<std::size_t> window = WindowToCover(TestWindow, runMonitors_, index);
    if (!window) return;
    ShowOnScreen(*window, index);
  }
}

void wMain::NextPattern(const std::string& key) {
  if (key == fw::Chr(27)) {
    Globals::PatternKind = Globals::OldPatternKind;
    EndRun(TestWindow);
    return;
  }
  if (!Find<fw::CheckBox>("cbAllTests")->Value()) {
    EndRun(TestWindow);
    return;
  }

  // Read now, not when the run started: the user may switch the group during a run. A kind of
  // another group stays and is shown again.
  if (const PatternGroup* group = GroupOnPage(Find<fw::PagePanel>("ppTestKind")->Value())) {
    const auto at = std::find(group->kinds.begin(), group->kinds.end(), Globals::PatternKind);
    if (at != group->kinds.end()) {
      if (std::next(at) != group->kinds.end()) {
        Globals::PatternKind = std::string(*std::next(at));
      } else {
        Globals::PatternKind = Globals::OldPatternKind;
        EndRun(TestWindow);
      }
    }
  }

  // The windows of the run, wherever their monitors stand in the list now, step together.
  for (const auto& window : TestWindow)
    if (window && window->Visible()) window->Refresh(true);
}

void wMain::Event_Close() { fw::Quit(0); }
