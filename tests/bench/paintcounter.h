#pragma once

#include <QEvent>
#include <QObject>

// Counts the paint events a widget receives, to check that a benchmark loop really
// repainted what it claims to measure.
class PaintCounter : public QObject
{
public:
    using QObject::QObject;
    int count = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return QObject::eventFilter(watched, event);
    }
};
