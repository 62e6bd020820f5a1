#pragma once
// Runs tests in a process of their own: under other screen layouts, with other command-line
// arguments, or beside each other. The offscreen platform reads its screens once, when the Qt
// application starts, so a layout needs a process of its own: RunWithScreens starts this test
// program again with the layout and a filter, and returns its exit status. A Qt scale factor,
// when given, is Qt's own scaling on top of the screens' ratios (QT_SCALE_FACTOR). Tests meant
// only for such a child call SKIP_UNLESS_IN_HARNESS() first.
#include <QProcess>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>


// A screen of the offscreen platform. Its name tells a monitor that comes back from another one;
// without one, the screen is named after its place in the list ("S0", "S1", ...).
struct HarnessScreen {
  int x, y, width, height;
  double dpr = 1.0;
  std::string name = std::string();
};

void SetHarnessProgram(const char* argv0);
int RunWithScreens(const std::vector<HarnessScreen>& screens, const std::string& gtestFilter,
                   const char* qtScaleFactor = nullptr);
bool InHarness();
// Inside a harness child, while the program runs: the platform's screens become these, as Qt
// sees monitors switched off and on. A screen whose name is no longer listed is removed (Qt moves
// its windows onto the primary screen), a new name is attached at the end of Qt's list, and one
// listed again with another place or size changes its geometry. False where the platform cannot.
bool ChangeHarnessScreens(const std::vector<HarnessScreen>& screens);

// This test program again, running the tests of gtestFilter with these variables added to the
// environment; started, not waited for. WaitForChild gives its exit status, or a negative number
// when it did not end within a minute or crashed.
std::unique_ptr<QProcess> StartChild(const std::string& gtestFilter, const std::map<std::string, std::string>& environment,
                                     const std::vector<std::string>& programArgs = {});
int WaitForChild(QProcess& child);
// This test program again, running the tests of gtestFilter, started with exactly these words as
// its command line (an empty list is a start without any, not even a program name); waits for it
// as WaitForChild does.
int RunChildWithCommandLine(const std::vector<std::string>& words, const std::string& gtestFilter);

#define SKIP_UNLESS_IN_HARNESS() \
  do {                           \
    if (!InHarness()) GTEST_SKIP() << "runs only under a screen layout of its own"; \
  } while (0)
