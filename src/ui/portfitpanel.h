#pragma once

#include "model/boxkind.h"
#include "model/portfit.h"

#include <QList>
#include <QMetaObject>
#include <QObject>

#include <optional>

class CommandTarget;
class NumberSpinBox;
class QBoxLayout;
class QCheckBox;
class QPushButton;
class QUndoStack;
class QWidget;
struct Design;

// The port that can be built, on a vented tab: the port velocity limit among the port
// fields; beside the graph's choice, the choice that the maximum power and SPL respect it
// and "Fit port", which gives the box the port that fits in one undoable step; and the
// offer of that port when the box's own does not fit (or the words that none does, and
// what to do instead), which the tab shows on the port's warning line.
class PortFitPanel : public QObject
{
    Q_OBJECT

public:
    // The widgets go into the tab's port fields and, for the choice, into graphRow, the
    // row of the graph's choice.
    PortFitPanel(BoxKind kind, QWidget *tab, QBoxLayout *graphRow, QUndoStack &stack,
                 CommandTarget &target, QObject *parent = nullptr);

    // Shows the design's limits, without an edit, and returns the offer for the design's
    // box of this kind, for the port's warning line.
    QString show(const Design &design);
    void connectFields(QList<QMetaObject::Connection> &connections);

    // The line's text for a fit at an input power (W); empty when the box's port fits.
    static QString offerText(const PortFit::Result &fit, double inputPower);
    // "2 × Ø 10.2 cm", or "a slot of 51.4 × 3.2 cm".
    static QString portText(const PortFit::Port &port);

private:
    void limitsEdited();
    void fitRequested();

    BoxKind boxKind;
    QUndoStack &stack;
    CommandTarget &target;
    NumberSpinBox *limit = nullptr;
    QCheckBox *limitsPower = nullptr;
    QPushButton *fitButton = nullptr;
    std::optional<PortFit::Result> shown;
};
