#include "framework/screen_watch.h"

#include <QGuiApplication>
#include <QMetaObject>
#include <QPointer>
#include <QScreen>

#include "framework/window.h"

namespace fw {

namespace {

// The windows hear of a change once Qt has finished making it; several changes in one go
// (a monitor switched off often moves the others) are told once.
void TellLater() {
  static bool pending = false;
  if (pending || !qGuiApp) return;
  pending = true;
  QMetaObject::invokeMethod(
      qGuiApp,
      [] {
        pending = false;
        DeliverScreensChanged();
      },
      Qt::QueuedConnection);
}

void WatchGeometry(QScreen* screen, QObject* watcher) {
  QObject::connect(screen, &QScreen::geometryChanged, watcher, [] { TellLater(); });
}

}  // namespace

void WatchScreens() {
  static QPointer<QObject> watcher;
  if (watcher || !qGuiApp) return;
  watcher = new QObject(qGuiApp);
  QObject* context = watcher.data();
  for (QScreen* screen : QGuiApplication::screens()) WatchGeometry(screen, context);
  QObject::connect(qGuiApp, &QGuiApplication::screenAdded, context, [context](QScreen* screen) {
    WatchGeometry(screen, context);
    TellLater();
  });
  // Told at once: Qt moves the windows that were on a removed screen onto another one (and
  // shows them there again) right after this signal, and a window that must not appear there
  // has to be hidden first.
  QObject::connect(qGuiApp, &QGuiApplication::screenRemoved, context, [] {
    DeliverScreensChanged();
    TellLater();
  });
  QObject::connect(qGuiApp, &QGuiApplication::primaryScreenChanged, context, [] { TellLater(); });
}

}  // namespace fw
