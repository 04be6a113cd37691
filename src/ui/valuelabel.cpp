#include "ui/valuelabel.h"

#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QString>

#include <algorithm>

namespace {

// The width the label's row leaves it: the row's widget, less its margins, the other
// widgets shown in it and the spacing between them. 0 before the row is laid out.
int rowWidth(const QLabel *label)
{
    const QWidget *row = label->parentWidget();
    const QLayout *layout = row ? row->layout() : nullptr;
    if (!layout || row->width() <= 0)
        return 0;
    int others = 0;
    for (int i = 0; i < layout->count(); ++i) {
        const QWidget *widget = layout->itemAt(i)->widget();
        if (widget && widget != label && !widget->isHidden())
            others += widget->sizeHint().width() + layout->spacing();
    }
    const QMargins margins = layout->contentsMargins();
    return row->width() - margins.left() - margins.right() - others;
}

// Fits the label to its row's width and, growing only unless shrink, to its text's height.
// A row not on screen has no width to go by: the label is left to the layout until the
// row's first resize.
void fit(QLabel *label, bool shrink)
{
    if (!label->parentWidget()->isVisible()) {
        if (label->minimumSize() != QSize(0, 0) ||
            label->maximumSize() != QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX)) {
            label->setMinimumSize(0, 0);
            label->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        }
        return;
    }
    const int width = rowWidth(label);
    // Too narrow to wrap anything sensibly: the row is being laid out for the first time.
    if (width < 4 * label->fontMetrics().averageCharWidth())
        return;
    const int needed = std::max(label->heightForWidth(width), label->fontMetrics().height());
    const bool fixed = label->minimumWidth() == label->maximumWidth() &&
                       label->minimumHeight() == label->maximumHeight();
    const int height = !fixed || shrink ? needed : std::max(needed, label->height());
    if (!fixed || label->width() != width || label->height() != height)
        label->setFixedSize(width, height);
}

// Follows the row's width.
class RowFollower : public QObject
{
public:
    explicit RowFollower(QLabel *label) : QObject(label), label(label)
    {
        label->parentWidget()->installEventFilter(this);
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Resize)
            fit(label, true);
        return false;
    }

private:
    QLabel *label;
};

} // namespace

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

void reserveWrapped(QLabel *label)
{
    QWidget *row = label->parentWidget();
    // The row takes the width its place in the form gives it, whatever the label's.
    QSizePolicy policy = row->sizePolicy();
    policy.setHorizontalPolicy(QSizePolicy::Ignored);
    row->setSizePolicy(policy);
    new RowFollower(label);
}

void showWrapped(QLabel *label, const QString &text)
{
    if (label->text() == text)
        return;
    label->setText(text);
    fit(label, false);
}

} // namespace ValueLabel
