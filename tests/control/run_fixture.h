#pragma once
// The main window started, and runs driven as a user drives them: the main window's check
// boxes, labels, monitor choice and Test button, clicks and keys in the pattern windows.
#include <QString>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "framework/controls/popup_menu.h"
#include "main_window_fixture.h"
#include "run_helpers.h"

// One input in a pattern window: a click, or a key with its text.
struct Input {
  const char* name;
  int key;  // 0: a click
  const char* text;
};

inline constexpr Input kClick{"click", 0, ""};

class RunTest : public MainWindowTest {
protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    ASSERT_FALSE(wMain().TestWindow.empty());
  }

  static void AllTests(bool on) {
    if (wMain().Find<fw::CheckBox>("cbAllTests")->Value() != on) Click(MainControl("cbAllTests"), 5, 5);
    ASSERT_EQ(wMain().Find<fw::CheckBox>("cbAllTests")->Value(), on);
  }
  static void AllMonitors(bool on) {
    if (wMain().Find<fw::CheckBox>("cbAllMonitors")->Value() != on) Click(MainControl("cbAllMonitors"), 5, 5);
    ASSERT_EQ(wMain().AllMonitorsSync, on);
  }
  static void ChooseMonitor(std::int32_t row) { wMain().Find<fw::PopupMenu>("pmMonitor")->ListIndex(row); }
  static void Choose(const std::string& label) { Click(MainControl(label), 3, 3); }
  static void PushTest() { Click(MainControl("pbRun"), 10, 10); }

  static void Give(std::size_t window, const Input& input) {
    if (input.key == 0) {
      Click(PatternWindow(window).Find<cPatternCanvas>("cvPattern")->Widget(), 200, 100);
      return;
    }
    Press(PatternWindow(window).Widget(), input.key, QString::fromUtf8(input.text));
  }
  static void Escape(std::size_t window) { Press(PatternWindow(window).Widget(), Qt::Key_Escape, "\x1b"); }
};
