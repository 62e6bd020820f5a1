#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "app/Globals.h"
#include "app/Menu.h"
#include "app/Quarvel.h"
#include "app/StartUp.h"
#include "control/wMain.h"
#include "framework/application.h"
#include "framework/menubar.h"
#include "framework/msgbox.h"
#include "support/screen_harness.h"

namespace {

int argc = 1;
char name[] = "quarvel";
char* argv[] = {name, nullptr};

class StartUpTest : public testing::Test {
protected:
  void SetUp() override { fw::SetMsgBoxHandler([](const std::string&) {}); }
  void TearDown() override { ReleaseProgramObjects(); }
};

}  // namespace

TEST_F(StartUpTest, MenuBarIsInstalledBeforeTheMainWindowAndShared) {
  EXPECT_TRUE(Globals::PatternKind.empty());
  StartUp(argc, argv);
  EXPECT_EQ(App().MenuBar, fw::Ref<fw::MenuBar>(Menu()));
  EXPECT_EQ(wMain().MenuBar(), fw::Ref<fw::MenuBar>(Menu()));
  EXPECT_EQ(&wMain(), &wMain()) << "the accessor returns the one main window";
  EXPECT_EQ(wMain().Title(), "Quarvel");
  EXPECT_TRUE(wMain().Visible());
}

TEST_F(StartUpTest, ClosingTheMainWindowEndsWithStatusZero) {
  StartUp(argc, argv);
  wMain().Close();
  EXPECT_EQ(fw::RunEventLoop(), 0);
  EXPECT_EQ(fw::ExitStatus(), 0);
}

TEST_F(StartUpTest, QuitEndsTheLoopTheSameWay) {
  StartUp(argc, argv);
  fw::Quit(0);
  EXPECT_EQ(fw::RunEventLoop(), 0);
}

TEST_F(StartUpTest, ShutDownReleasesEverything) {
  StartUp(argc, argv);
  fw::Ref<class Menu> bar = Menu();
  ReleaseProgramObjects();
  EXPECT_TRUE(Globals::PatternKind.empty());
  EXPECT_FALSE(Globals::Prefs);
  EXPECT_NE(Menu(), bar) << "the menu bar was dropped and is built anew";
}

TEST_F(StartUpTest, TheWindowsShowTheInstalledIconFromTheProgramItself) {
  StartUp(argc, argv);
  const QIcon icon = wMain().Widget()->windowIcon();
  for (int size : {16, 48, 256}) {
    const QImage installed("../packaging/icons/" + QString::number(size) + "/org.quarvel.Quarvel.png");
    EXPECT_EQ(icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
              installed.convertToFormat(QImage::Format_ARGB32_Premultiplied)) << size << " px";
  }
}

// Qt acts on options of its own on a command line; the program reads none of its arguments, so
// none of them may reach Qt. A child started with the options and one started without show
// the same main window, pixel for pixel.
TEST_F(StartUpTest, ToolkitOptionsOnTheCommandLineChangeNothing) {
  if (InHarness()) GTEST_SKIP();
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::string red = dir.filePath("red.qss").toStdString();
  std::ofstream(red) << "* { background: red; color: red; }";
  const std::vector<std::string> options = {"-reverse", "-qwindowtitle", "Hello", "-style", "Windows",
                                            "-stylesheet", red, "-session", "abc", "-platform", "minimal",
                                            "words", red};
  const QString plain = dir.filePath("plain.png");
  const QString withOptions = dir.filePath("options.png");
  const auto run = [](const QString& grabTo, const std::vector<std::string>& args) {
    const auto child = StartChild("StartUpTest.DISABLED_MainWindowAsShown", {{"QUARVEL_GRAB_TO", grabTo.toStdString()}}, args);
    return WaitForChild(*child);
  };
  ASSERT_EQ(run(plain, {}), 0);
  ASSERT_EQ(run(withOptions, options), 0);
  const QImage expected(plain);
  ASSERT_FALSE(expected.isNull());
  EXPECT_EQ(QImage(withOptions), expected);
}

// Qt names the windows after the first word of the command line it gets: on X11 it is the
// instance part of their class, by which the desktop finds the program's entry, icon and group.
// Whatever the first word is, and with no command line at all, Qt gets the program's own name.
TEST_F(StartUpTest, QtGetsTheProgramsOwnNameWhateverTheFirstWord) {
  if (InHarness()) GTEST_SKIP();
  // The longest word Linux passes on (128 KiB with its terminating zero).
  const std::string longest(128 * 1024 - 1, 'q');
  const std::vector<std::vector<std::string>> commandLines = {{}, {""}, {"/opt/other/renamed"}, {longest}};
  for (const auto& words : commandLines) {
    const std::string first = words.empty() ? "(no command line)" : words[0].substr(0, 40);
    EXPECT_EQ(RunChildWithCommandLine(words, "StartUpTest.DISABLED_QtHasTheProgramsName"), 0) << first;
  }
}

// The child's half: what Qt got, from the start the test program's own entry made.
TEST_F(StartUpTest, DISABLED_QtHasTheProgramsName) {
  SKIP_UNLESS_IN_HARNESS();
  const QStringList arguments = QCoreApplication::arguments();
  EXPECT_EQ(arguments.size(), 1);
  EXPECT_EQ(arguments.value(0).left(40).toStdString(), "quarvel");
  EXPECT_EQ(QCoreApplication::applicationName().toStdString(), "Quarvel");
}

// The child's half: the main window as a start shows it, saved where QUARVEL_GRAB_TO says.
TEST_F(StartUpTest, DISABLED_MainWindowAsShown) {
  SKIP_UNLESS_IN_HARNESS();
  const char* grabTo = std::getenv("QUARVEL_GRAB_TO");
  ASSERT_NE(grabTo, nullptr);
  StartUp(argc, argv);
  EXPECT_EQ(QApplication::arguments().size(), 1);
  EXPECT_EQ(wMain().Title(), "Quarvel");
  EXPECT_EQ(wMain().Widget()->windowTitle(), "Quarvel");
  EXPECT_EQ(QApplication::layoutDirection(), Qt::LeftToRight);
  EXPECT_TRUE(qApp->styleSheet().isEmpty());
  EXPECT_EQ(QGuiApplication::platformName(), "offscreen");
  EXPECT_TRUE(wMain().Widget()->grab().toImage().save(grabTo));
}
