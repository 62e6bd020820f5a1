#include "support/screen_harness.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryFile>
#include <QTextStream>
#include <cstdlib>

namespace {
std::string& Program() {
  static std::string program;
  return program;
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
  child->setProcessChannelMode(QProcess::ForwardedChannels);
  QStringList args = {QString::fromStdString("--gtest_filter=" + gtestFilter), "--gtest_also_run_disabled_tests"};
  for (const std::string& arg : programArgs) args << QString::fromStdString(arg);
  child->start(QString::fromStdString(Program()), args);
  return child;
}

int WaitForChild(QProcess& child) {
  if (!child.waitForFinished(60000)) {
    child.kill();
    child.waitForFinished();
    return -2;
  }
  return child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -3;
}

int RunWithScreens(const std::vector<HarnessScreen>& screens, const std::string& gtestFilter, const char* qtScaleFactor) {
  QTemporaryFile config;
  if (!config.open()) return -1;
  QTextStream out(&config);
  out << "{\"screens\": [";
  for (std::size_t i = 0; i < screens.size(); ++i) {
    const HarnessScreen& s = screens[i];
    out << (i ? ", " : "") << "{\"name\": \"S" << i << "\", \"x\": " << s.x << ", \"y\": " << s.y
        << ", \"width\": " << s.width << ", \"height\": " << s.height
        << ", \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": " << s.dpr << "}";
  }
  out << "]}";
  out.flush();
  config.close();

  std::map<std::string, std::string> environment{{"QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName().toStdString()}};
  if (qtScaleFactor) environment["QT_SCALE_FACTOR"] = qtScaleFactor;
  const auto child = StartChild(gtestFilter, environment);
  return WaitForChild(*child);
}
