#include "framework/application.h"

#include <QApplication>
#include <QEventLoop>
#include <cxxabi.h>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#if defined(__SANITIZE_ADDRESS__)
#define QUARVEL_LEAK_CHECK 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUARVEL_LEAK_CHECK 1
#endif
#endif
#ifdef QUARVEL_LEAK_CHECK
#include <sanitizer/lsan_interface.h>
#endif

#include "framework/help_tags.h"
#include "framework/installed.h"
#include "framework/localized.h"
#include "framework/menubar.h"
#include "framework/msgbox.h"
#include "framework/sound.h"

// The build gives the project's major.minor version; without it the About page would show a
// made-up one.
#ifndef QUARVEL_SHORT_VERSION
#error "QUARVEL_SHORT_VERSION must come from the build (the project's major.minor version)"
#endif

namespace fw {

namespace {

struct Runtime {
  // What Qt gets of the command line: the program's fixed name, whatever the first word was.
  // Qt makes the instance part of a window's class on X11 from it, and the desktop matches the
  // window to the program's desktop entry by that class. Qt keeps the references for the
  // application's life.
  int qtArgc = 1;
  char programName[8] = "quarvel";
  char* qtArgv[2] = {programName, nullptr};
  std::unique_ptr<QApplication> qt;
  Ref<Application> app;
  int status = 0;
  bool quitRequested = false;
  std::function<void(const std::string&)> unhandled;
};

// Never destroyed: an exit the program did not make must not tear the application down under
// the event loop that is still running on the stack.
Runtime& State() {
  static Runtime& runtime = *new Runtime;
  return runtime;
}

// Qt ends the process with exit(1) when the connection to the display breaks (on X11 its event
// reader, or Xlib's I/O error handler). exit would run the destructors of the statics, ours and
// Qt's, while the event loop still runs on the stack: they delete windows and the application
// against a connection that is gone. While the runtime is up the process ends at once instead,
// with Qt's status (exit hands its status to no handler; Qt always gives 1). The program's own
// ends never call exit (EndProcess), so only such an end gets here. No leak check: it would look
// at a live process in the middle of its run, where a library that keeps its pointers encoded
// (fontconfig) shows as leaking; the ordinary ends, which release everything first, keep it.
void EndAtOnceIfRunning() {
  if (State().qt) EndAtOnce(1);
}

// When a thread calls exit, the destructors of its thread_local objects run before any static
// destructor and any exit handler: on the thread that made the runtime, the one Qt ends the
// process from, this guard comes first. An exit from another thread gets the exit handler.
struct EndsAtOnceOnExit {
  ~EndsAtOnceOnExit() { EndAtOnceIfRunning(); }
};

void EndAtOnceOnExit() {
  thread_local EndsAtOnceOnExit guard;
  std::atexit(EndAtOnceIfRunning);
}

std::string Demangle(const char* name) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(name, nullptr, nullptr, &status), std::free);
  return status == 0 && demangled ? demangled.get() : name;
}

}  // namespace

Application::Application() = default;
Application::~Application() = default;

void Initialize(int& /*argc*/, char** /*argv*/) {
  Runtime& state = State();
  if (state.qt || QCoreApplication::instance()) return;
  // Patterns are drawn 1:1 in physical pixels; the scale factor must not be rounded away.
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
  state.qt = std::make_unique<QApplication>(state.qtArgc, state.qtArgv);
  EndAtOnceOnExit();
  QApplication::setApplicationName("Quarvel");
  QApplication::setApplicationVersion(QUARVEL_SHORT_VERSION);
  QApplication::setQuitOnLastWindowClosed(false);
  IntroduceToDesktop();
  LoadTranslations();
  WrapHelpTags();
}

bool IsInitialized() { return QCoreApplication::instance() != nullptr; }

int Shutdown() {
  WaitForSoundsToLoad();
  State().app.Reset();
  State().qt.reset();
  return State().status;
}

#ifdef QUARVEL_LEAK_CHECK
// LeakSanitizer's built-in suppressions, for system libraries only (our own leaks are fixed):
// - libdbus-1: on X11 Qt talks D-Bus on a thread of its own, and the read buffer libdbus holds
//   for that connection (allocated under _dbus_read) is reported lost when the check runs at
//   the end while that thread is still alive. libdbus's memory; it goes with the process.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
#endif

void EndProcess(int status) {
#ifdef QUARVEL_LEAK_CHECK
  std::fflush(nullptr);
  __lsan_do_leak_check();
#endif
  EndAtOnce(status);
}

void EndAtOnce(int status) {
  std::fflush(nullptr);
  std::_Exit(status);
}

void RegisterApplication(Ref<Application> app) { State().app = std::move(app); }
Ref<Application> ApplicationObject() { return State().app; }

int RunEventLoop() {
  if (!QCoreApplication::instance()) return State().status;
  if (State().quitRequested) return State().status;
  const int code = QCoreApplication::exec();
  if (!State().quitRequested) State().status = code;
  return State().status;
}

void Quit(int code) {
  if (State().quitRequested) return;  // the first reason to end is the one reported
  State().quitRequested = true;
  State().status = code;
  QCoreApplication::exit(code);
}

void ProcessEvents() {
  if (QCoreApplication::instance()) QCoreApplication::processEvents(QEventLoop::AllEvents);
}

int ExitStatus() { return State().status; }

std::string DescribeException(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return Demangle(typeid(e).name()) + ": " + e.what();
  } catch (...) {
    return "unknown exception";
  }
}

void SetUnhandledExceptionHandler(std::function<void(const std::string&)> handler) {
  State().unhandled = std::move(handler);
}

void HandleUnhandledException(std::exception_ptr error) noexcept {
  try {
    const std::string description = DescribeException(error);
    if (State().unhandled) {
      State().unhandled(description);
      return;
    }
    std::fprintf(stderr, "Quarvel: unhandled exception: %s\n", description.c_str());
    MsgBox("An unexpected error ended Quarvel:\r" + description);
    Quit(1);
  } catch (...) {
    std::fputs("Quarvel: unhandled exception while reporting an exception\n", stderr);
    std::_Exit(1);
  }
}

std::string ShortVersion() { return QUARVEL_SHORT_VERSION; }

}  // namespace fw
