// The display going away under a running program (a logout, a crashed X server, a dropped
// forwarding): Qt ends the process itself then, and the program must end with status 1, never
// crash in destructors that run against a connection that is gone.
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <unistd.h>

#include "app/StartUp.h"
#include "control/wMain.h"
#include "framework/application.h"
#include "framework/msgbox.h"
#include "support/private_display.h"
#include "support/screen_harness.h"

namespace {

int argc = 1;
char name[] = "quarvel";
char* argv[] = {name, nullptr};

// Waits (at most half a minute) until the file exists or the child has ended.
bool ChildIsReady(const QString& ready, QProcess& child) {
  for (int i = 0; i < 1500; ++i) {
    if (QFile::exists(ready)) return true;
    if (child.state() == QProcess::NotRunning) return false;
    child.waitForFinished(20);
  }
  return QFile::exists(ready);
}

}  // namespace

TEST(DisplayGoneTest, TheProgramEndsWithStatusOneWhenTheXServerGoes) {
  if (InHarness()) GTEST_SKIP();
  for (const char* shown : {"main and explanation window", "full-screen run"}) {
    SCOPED_TRACE(shown);
    PrivateDisplay display;
    ASSERT_FALSE(display.Name().empty()) << "Xvfb did not start (scripts/install-deps.sh installs it)";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString ready = dir.filePath("ready");
    const auto child = StartChild("DisplayGoneTest.DISABLED_RunsUntilTheDisplayGoes",
                                  {{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", display.Name()},
                                   {"QUARVEL_SHOWN", shown}, {"QUARVEL_READY_FILE", ready.toStdString()},
                                   {"QUARVEL_CHILD_CONFIG", dir.path().toStdString()}});
    ASSERT_TRUE(ChildIsReady(ready, *child)) << "the child did not come up; status " << WaitForChild(*child);
    display.End();
    EXPECT_EQ(WaitForChild(*child), 1) << "1 is the end Qt asks for; -3 is a crash";
  }
}

// The child's half: the program as started, with what QUARVEL_SHOWN names open, in its event
// loop until the display goes.
TEST(DisplayGoneTest, DISABLED_RunsUntilTheDisplayGoes) {
  SKIP_UNLESS_IN_HARNESS();
  const char* shown = std::getenv("QUARVEL_SHOWN");
  const char* ready = std::getenv("QUARVEL_READY_FILE");
  const char* config = std::getenv("QUARVEL_CHILD_CONFIG");
  ASSERT_TRUE(shown && ready && config);
  // The process will not get to remove a preferences folder of its own: it takes the parent's.
  rmdir(std::getenv("XDG_CONFIG_HOME"));
  setenv("XDG_CONFIG_HOME", config, 1);
  fw::SetMsgBoxHandler([](const std::string&) {});
  StartUp(argc, argv);
  if (std::string(shown) == "full-screen run") wMain().pbRun_Action();
  else wMain()._HelpExplanations_Action();
  // Ready once the loop has run a while: the windows are mapped and the run's timers firing.
  QTimer::singleShot(500, [ready] { std::ofstream{ready}; });
  fw::RunEventLoop();
  ADD_FAILURE() << "the event loop ended although nothing asked it to";
}
