#pragma once

#include "model/boxkind.h"

#include <QObject>
#include <QPointer>

class ChainDialog;
class CommandTarget;
class QBoxLayout;
class QLabel;
class QPushButton;
class QUndoStack;
class QWidget;
struct Design;

// A tab's signal chain beside its graph's choice: a button that opens the chain's editor,
// and a line that says what the chain holds and the largest boost it gives, with the
// power the amplifier must deliver there.
class ChainPanel : public QObject
{
    Q_OBJECT

public:
    ChainPanel(BoxKind kind, QWidget *tab, QBoxLayout *row, QUndoStack &stack,
               CommandTarget &target, QObject *parent = nullptr);

    void show(const Design &design);
    // "Boost 6 dB at 40 Hz: 25 W", or nothing when the chain never raises the level.
    static QString boostText(const Design &design, BoxKind kind);

private:
    void openEditor();

    BoxKind boxKind;
    QWidget *tab;
    QUndoStack &stack;
    CommandTarget &target;
    QPushButton *button = nullptr;
    QLabel *summary = nullptr;
    QPointer<ChainDialog> dialog;
};
