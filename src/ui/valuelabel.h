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

} // namespace ValueLabel
