/*
 * Starts this test program again as a child, in one of three ways. StartChild uses QProcess with
 * added variables and a gtest filter. RunChildWithCommandLine uses posix_spawn of /proc/self/exe
 * with an exact argv. RunWithScreens first writes a screen layout to a temporary JSON file for the
 * offscreen platform. Every child gets QUARVEL_SCREEN_HARNESS, which InHarness checks, and
 * disabled tests are let run. StartChild needs SetHarnessProgram called first, and
 * ChangeHarnessScreens rewrites the layout inside a running child.
 */
#include "support/screen_harness.h"

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryFile>
#include <qpa/qplatformnativeinterface.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>

extern char** environ;

namespace {
// A function-local static, empty until SetHarnessProgram sets it; StartChild starts whatever path
// it holds.
std::string& Program() {
  static std::string program;
  return program;
}

// The screens as the offscreen platform's configuration lists them.
QJsonArray ScreenList(const std::vector<HarnessScreen>& screens) {
  QJsonArray list;
  for (std::size_t i = 0; i < screens.size(); ++i) {
    const HarnessScreen& s = screens[i];
    // An unnamed screen takes its index, so the third screen, if unnamed, is S2.
    const QString name = s.name.empty() ? QString("S%1").arg(i) : QString::fromStdString(s.name);
    list.append(QJsonObject{{"name", name}, {"x", s.x}, {"y", s.y}, {"width", s.width},
                            {"height", s.height}, {"logicalDpi", 96}, {"logicalBaseDpi", 96}, {"dpr", s.dpr}});
  }
  return list;
}
}  // namespace

void SetHarnessProgram(const char* argv0) { Program() = argv0; }

bool InHarness() { return std::getenv("QUARVEL_SCREEN_HARNESS") != nullptr; }

std::unique_ptr<QProcess> StartChild(const std::string& gtestFilter, const std::map<std::string, std::string>& environment,
                                     const std::vector<std::string>& programArgs) {
  auto child = std::make_unique<QProcess>();
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QUARVEL_SCREEN_HARNESS", "1");
  for (const auto& [name, value] : environment) env.insert(QString::fromStdString(name), QString::fromStdString(value));
  child->setProcessEnvironment(env);
  // The child writes to this program's own output channels, so its gtest report shows in the
  // parent's log.
  child->setProcessChannelMode(QProcess::ForwardedChannels);
  QStringList args = {QString::fromStdString("--gtest_filter=" + gtestFilter), "--gtest_also_run_disabled_tests"};
  for (const std::string& arg : programArgs) args << QString::fromStdString(arg);
  child->start(QString::fromStdString(Program()), args);
  return child;
}

int WaitForChild(QProcess& child) {
  // A child still running after 60 seconds is killed and gives -2, a crash gives -3, so neither
  // reads as an exit code.
  if (!child.waitForFinished(60000)) {
    child.kill();
    child.waitForFinished();
    return -2;
  }
  return child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -3;
}

int RunChildWithCommandLine(const std::vector<std::string>& words, const std::string& gtestFilter) {
  // Without a command line the filter can only come through gtest's environment variables.
  std::vector<std::string> variables = {"QUARVEL_SCREEN_HARNESS=1", "GTEST_FILTER=" + gtestFilter,
                                        "GTEST_ALSO_RUN_DISABLED_TESTS=1"};
  for (char** v = environ; *v; ++v) variables.emplace_back(*v);
  std::vector<char*> env, argv;
  for (std::string& v : variables) env.push_back(v.data());
  env.push_back(nullptr);
  // argv must point at writable strings, so it points into these copies, which live until the
  // spawn is done.
  std::vector<std::string> copies = words;
  for (std::string& w : copies) argv.push_back(w.data());
  argv.push_back(nullptr);
  pid_t pid = -1;
  if (posix_spawn(&pid, "/proc/self/exe", nullptr, nullptr, argv.data(), env.data()) != 0) return -1;
  int status = 0;
  // Polls every 20 ms up to 3000 times, about the same minute WaitForChild allows; a child still
  // running then is killed and reaped for -2.
  for (int i = 0; i < 3000 && waitpid(pid, &status, WNOHANG) == 0; ++i) usleep(20000);
  if (waitpid(pid, &status, WNOHANG) == 0) {
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    return -2;
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -3;
}

int RunWithScreens(const std::vector<HarnessScreen>& screens, const std::string& gtestFilter, const char* qtScaleFactor) {
  // The file must last until the child has read it; config leaves scope only after WaitForChild
  // returns.
  QTemporaryFile config;
  if (!config.open()) return -1;
  config.write(QJsonDocument(QJsonObject{{"screens", ScreenList(screens)}}).toJson());
  config.close();

  std::map<std::string, std::string> environment{{"QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName().toStdString()}};
  if (qtScaleFactor) environment["QT_SCALE_FACTOR"] = qtScaleFactor;
  const auto child = StartChild(gtestFilter, environment);
  return WaitForChild(*child);
}

bool ChangeHarnessScreens(const std::vector<HarnessScreen>& screens) {
  // The offscreen platform changes its screens through its native interface, as Qt's own tests do.
  QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
  if (!native) return false;
  using Get = QJsonObject (*)(QPlatformNativeInterface*);
  using Set = void (*)(const QJsonObject&, QPlatformNativeInterface*);
  // Either resource missing returns false before the configuration is touched.
  const auto get = reinterpret_cast<Get>(native->nativeResourceForIntegration("configuration"));
  const auto set = reinterpret_cast<Set>(native->nativeResourceForIntegration("setConfiguration"));
  if (!get || !set) return false;
  QJsonObject configuration = get(native);
  configuration["screens"] = ScreenList(screens);
  set(configuration, native);
  return true;
}
