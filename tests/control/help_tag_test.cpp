// Every help tag of the main window, hovered as Qt asks for a tooltip, shows wrapped at a
// readable width, on the screen and beside the pointer, in English and in German.
#include <QApplication>
#include <QCoreApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QToolTip>
#include <gtest/gtest.h>

#include "control/wMain.h"
#include "framework/application.h"
#include "framework/control.h"
#include "framework/localized.h"
#include "command_helpers.h"
#include "main_window_fixture.h"

namespace {

int argc = 1;
char name[] = "quarvel";
char* argv[] = {name, nullptr};

// Qt shows a tooltip as a top-level widget of class QTipLabel, so the visible one among the
// top-level widgets is the tip on screen. Returns nullptr when none is shown.
const QLabel* ShownTip() {
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (widget->inherits("QTipLabel") && widget->isVisible()) return qobject_cast<QLabel*>(widget);
  return nullptr;
}

class HelpTags : public MainWindowTest, public testing::WithParamInterface<const char*> {
protected:
  // Loads the translations for the parameter's language from the translations folder one level
  // above the executable, so each tag is read in that language.
  void BeforeStart() override {
    fw::Initialize(argc, argv);
    fw::LoadTranslations(QCoreApplication::applicationDirPath().toStdString() + "/../translations", {GetParam()});
  }
  // The tip is hidden first so it cannot linger into the next test, where ShownTip would find it.
  // Translations are unloaded only after the main window fixture has torn down.
  void TearDown() override {
    QToolTip::hideText();
    MainWindowTest::TearDown();
    fw::UnloadTranslations();
  }
};

}  // namespace

TEST_P(HelpTags, WrapAtAReadableWidthBesideThePointer) {
  // Groups 0 to 3 are shown in turn, so every group's controls are visible once.
  for (std::int32_t group = 0; group < 4; ++group) {
    wMain().PatternGroupChange(group);
    Settle();
    for (const auto& control : wMain().Controls()) {
      const auto* rect = dynamic_cast<const fw::RectControl*>(control.get());
      // Skips controls that are not rect controls, have no tag, or are hidden on the current
      // group.
      if (!rect || rect->HelpTag().empty() || !rect->Widget()->isVisible()) continue;
      QWidget* widget = rect->Widget();
      const QPoint pointer = widget->mapToGlobal(widget->rect().center());
      QHelpEvent hover(QEvent::ToolTip, widget->rect().center(), pointer);
      // sendEvent delivers the hover at once, so any tip it brings up is showing when ShownTip
      // looks.
      QApplication::sendEvent(widget, &hover);
      const QLabel* tip = ShownTip();
      ASSERT_NE(tip, nullptr) << control->Name;

      const QStringList lines = tip->text().split(u'\n');
      // Joining the lines with single blanks must give back the tag, so wrapping only turned
      // blanks into breaks.
      EXPECT_EQ(lines.join(u' ').toStdString(), rect->HelpTag()) << control->Name << " is broken only at blanks";
      for (qsizetype i = 0; i < lines.size(); ++i) {
        EXPECT_LE(lines[i].size(), 60) << control->Name << ": " << lines[i].toStdString();
        // Every line but the last needs at least 25 characters: 40 + 30 passes, but 10 + 60 fails
        // on its first line.
        EXPECT_TRUE(i + 1 == lines.size() || lines[i].size() >= 25) << control->Name << ": " << lines[i].toStdString();
      }
      const QRect shown = tip->frameGeometry();
      EXPECT_TRUE(widget->screen()->availableGeometry().contains(shown)) << control->Name << " leaves the screen";
      // A 49 x 49 square centred on the pointer, 24 pixels to each side; the tip must at least
      // touch it.
      const QRect nearby(pointer - QPoint(24, 24), QSize(49, 49));
      EXPECT_TRUE(shown.intersects(nearby)) << control->Name << ": the tip stands away from the pointer";
    }
  }
}

// The toolbar's items have no help tag, so hovering them shows nothing, not even the caption
// Qt would offer; a pattern label beside them keeps its tag.
TEST_P(HelpTags, NoneOnTheToolbarItsOwnOnALabel) {
  // Hides any earlier tip and waits up to 2 s until none is visible, so an old tip is not read as
  // this item's. Returns the tip's text, or an empty string when none shows.
  const auto hover = [](QWidget* widget) {
    QToolTip::hideText();
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000));
    QHelpEvent event(QEvent::ToolTip, widget->rect().center(), widget->mapToGlobal(widget->rect().center()));
    QApplication::sendEvent(widget, &event);
    return QToolTip::isVisible() ? QToolTip::text().toStdString() : std::string();
  };
  for (std::int32_t i = kTbColors; i <= kTbInfo; ++i) {
    QWidget* item = ToolWidget(i);
    ASSERT_NE(item, nullptr) << i;
    EXPECT_EQ(hover(item), "") << ToolItemAt(i)->Name;
  }
  const auto white = wMain().Find<fw::RectControl>("stColWhite");
  ASSERT_TRUE(white);
  EXPECT_EQ(QString::fromStdString(hover(white->Widget())).replace(u'\n', u' ').toStdString(), white->HelpTag());
  // Without this, two empty strings would pass the comparison above.
  EXPECT_FALSE(white->HelpTag().empty());
}

// Every HelpTags test runs once in English and once in German.
INSTANTIATE_TEST_SUITE_P(Languages, HelpTags, testing::Values("en", "de"));
