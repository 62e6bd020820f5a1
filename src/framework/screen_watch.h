#pragma once
// Tells the windows when the screens change: a monitor attached, removed or switched off, the
// primary one changed, one resized or moved (Window::Event_ScreensChanged).

namespace fw {

// Framework-internal: starts watching the application's screens, once per application. Every
// window calls it when it is made.
void WatchScreens();

}  // namespace fw
