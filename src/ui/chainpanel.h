#pragma once

#include "model/boxkind.h"
#include "model/signalchain.h"
#include "model/wiring.h"

#include <QObject>
#include <QPointer>

#include <optional>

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
    // What the line was last made from: the tab refreshes on every edit, and the boost
    // is a search over the charts' frequencies that only the chain, the power, the
    // wiring and the driver count change.
    struct Shown
    {
        SignalChain chain;
        double inputPower = 0;
        Wiring wiring;
        int driverCount = 0;
    };
    std::optional<Shown> shown;
};
