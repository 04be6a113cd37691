#include "ui/valuelabel.h"

#include <QLabel>
#include <QString>

#include <algorithm>

namespace {

// Six significant digits with a sign and a decimal point, as the figures are written.
const QString widestUsual = QStringLiteral("-0.888888");

int neededWidth(const QLabel *label, const QString &text)
{
    const int margins = label->contentsMargins().left() + label->contentsMargins().right() +
                        2 * label->margin() + 2 * label->indent();
    return label->fontMetrics().horizontalAdvance(text) + std::max(margins, 0);
}

} // namespace

namespace ValueLabel {

void reserve(QLabel *label)
{
    const int width = std::max(neededWidth(label, widestUsual), label->sizeHint().width());
    label->setFixedSize(width, label->sizeHint().height());
}

void show(QLabel *label, const QString &text)
{
    label->setText(text);
    const int needed = neededWidth(label, text);
    if (needed > label->width())
        label->setFixedWidth(needed);
}

} // namespace ValueLabel
