#pragma once
// A private X server (Xvfb) for tests that need a real display connection, and that may end it
// under a running program. Xvfb picks a free display number itself, so that test programs
// running side by side never meet on one display.
#include <sys/types.h>

#include <string>

class PrivateDisplay {
public:
  // Starts the server with one screen of 1280 x 1024; Name() stays empty when it did not start.
  PrivateDisplay();
  ~PrivateDisplay();
  PrivateDisplay(const PrivateDisplay&) = delete;
  PrivateDisplay& operator=(const PrivateDisplay&) = delete;

  // ":N", for DISPLAY.
  const std::string& Name() const { return name_; }
  // Ends the server (as a logout or a crashed server would take it away) and waits for it.
  void End();

private:
  pid_t pid_ = -1;
  std::string name_;
};
