#include "ui/valuelabel.h"

#include <QLabel>
#include <QString>

namespace ValueLabel {

void reserve(QLabel *label)
{
    label->setFixedSize(label->sizeHint());
}

void show(QLabel *label, const QString &text)
{
    label->setText(text);
    // The fixed width is the minimum; the window may not have laid the label out yet.
    const int needed = label->sizeHint().width();
    if (needed > label->minimumWidth())
        label->setFixedWidth(needed);
}

} // namespace ValueLabel
