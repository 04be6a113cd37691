#pragma once

#include "model/boxkind.h"
#include "model/portfit.h"

#include <QList>
#include <QMetaObject>
#include <QObject>

#include <optional>

class CommandTarget;
class NumberSpinBox;
class QCheckBox;
class QLabel;
class QPushButton;
class QUndoStack;
class QWidget;
struct Design;

// The port that can be built, below the port fields of a vented tab: the port velocity
// limit with the choice that the maximum power and SPL respect it, a line that offers a
// port that fits when the box's own does not (or says that none does, and what to do
// instead), and "Fit port", which gives the box that port in one undoable step.
class PortFitPanel : public QObject
{
    Q_OBJECT

public:
    PortFitPanel(BoxKind kind, QWidget *tab, QUndoStack &stack, CommandTarget &target,
                 QObject *parent = nullptr);

    // Shows the design's limits and the fit of its box of this kind, without an edit.
    void show(const Design &design);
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
    QLabel *offer = nullptr;
    std::optional<PortFit::Result> shown;
};
