#pragma once

class QLabel;
class QString;

// A label that shows a changing number in a row of others (the driver's figures). Its
// size is kept fixed: a label whose size may change asks the window for a new layout at
// every new text, and that layout reaches every tab's fields; a fixed one repaints only
// itself. It grows for a text that does not fit, and never shrinks, so that the row
// stays still while the user goes through drivers.
namespace ValueLabel {

// Fixes the label's size to that of its text.
void reserve(QLabel *label);
// Shows the text, widening the label first when the text does not fit.
void show(QLabel *label, const QString &text);

// The same for a word-wrapped line of text (a tab's port warning) that takes the width
// its row leaves it: the label's size is fixed to that width, followed when the row is
// resized, and to the height its text takes. A new text only repaints the label unless
// it needs more lines; the row's widget no longer asks for a width of its own.
void reserveWrapped(QLabel *label);
void showWrapped(QLabel *label, const QString &text);

} // namespace ValueLabel
