#pragma once
// Help tags (Qt's tooltips) at a readable width. Qt shows a plain-text tooltip as one line,
// however long: a two-sentence help tag becomes a strip across the screen, pushed away from the
// pointer when it does not fit beside it. Framework-internal: it speaks Qt.
#include <QString>

class QFont;
class QWidget;

namespace fw {

// text broken into lines of about forty to sixty of its characters, never wider than room: a
// paragraph takes as few lines as that allows, made as even as they can be; words are split only
// where a word alone is wider than room. Line breaks already in the text stay.
QString WrapHelpTag(const QString& text, const QFont& font, int room);

// Gives widget the help tag text: its tooltip, and the mark that the tooltip is the program's.
// Qt gives some widgets tooltips of its own (a toolbar button shows its caption when its help
// tag is empty); a widget shows only the tag given here, and one whose tag is empty none.
void SetHelpTag(QWidget& widget, const QString& text);

// From now on every help tag of the application shows wrapped, within the free room of the
// screen under the pointer and beside the pointer, where Qt places tips, and no tooltip of Qt's
// own shows. The widgets keep their texts. Call once the application object exists.
void WrapHelpTags();

}  // namespace fw
