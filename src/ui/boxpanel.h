#pragma once

#include "model/boxkind.h"
#include "model/enclosureanalysis.h"
#include "project/boxfield.h"

#include <QList>
#include <QMetaObject>
#include <QObject>

class BuildPanel;
class CommandTarget;
class KeptCurves;
class QCheckBox;
class Plot;
class TimeChart;
class ChainPanel;
class PortFitPanel;
class PassivePanel;
class QBoxLayout;
class QComboBox;
class QLabel;
class QLineEdit;
class QUndoStack;
class QWidget;
struct Design;

// One enclosure tab: its box fields, described by the field table and edited through the
// field command, the computed port values and the port warning, its chart and the
// "Graph:" and frequency range choices above it. The fields are the form's widgets, found by name
// in the tab.
class BoxPanel : public QObject
{
    Q_OBJECT

public:
    BoxPanel(BoxKind kind, QWidget *tab, QUndoStack &stack, CommandTarget &target,
             QObject *parent = nullptr);

    BoxKind kind() const { return boxKind; }
    Plot *plot() const { return chart; }
    // The step or impulse response, shown instead of the plot when the graph is one of them.
    TimeChart *timeResponseChart() const { return timeChart; }
    QComboBox *graphChoice() const { return choice; }

    // Writes the design's box into the fields, without an edit, and draws the chart.
    void show(const Design &design);
    // Takes the decimals, ranges and unit texts of the shown unit system (Units::current());
    // show() then writes the values in it.
    void applyUnits();
    // Draws the chosen graph of the design's box, and the kept designs' curves beside it
    // when they are given.
    void drawChart(const Design &design);
    void setKeptCurves(KeptCurves *curves) { kept = curves; }

    // The change notifications of the fields, made once and added to connections; the
    // window cuts them while code writes into the widgets.
    void connectFields(QList<QMetaObject::Connection> &connections);

signals:
    // The user chose another graph; the window redraws with the design.
    void graphChosen(BoxKind kind);

private:
    struct Field
    {
        BoxField field;
        QWidget *widget;
        QLabel *unitLabel;
    };

    void createChart(QWidget *container);
    bool showsTime() const;
    void configureFields(QWidget *tab);
    void fieldEdited(const BoxField &field, double value);
    // Shows the usual or the wider frequency range, without announcing it.
    void showWideRange(bool wide);
    // The port's warning line: what the model says of the box's port and the offer of a
    // port that fits.
    void showPortMessage(const Design &design);
    bool eventFilter(QObject *watched, QEvent *event) override;

    BoxKind boxKind;
    QUndoStack &stack;
    CommandTarget &target;
    QList<Field> fields;
    Plot *chart = nullptr;
    TimeChart *timeChart = nullptr;
    BuildPanel *build = nullptr;
    QComboBox *choice = nullptr;
    QCheckBox *wideRange = nullptr;
    QCheckBox *withChain = nullptr;
    // The computed port values and the port warning of a vented kind.
    QLineEdit *slotHeight = nullptr;
    QLineEdit *portLength = nullptr;
    QLineEdit *pipeResonance = nullptr;
    QLabel *portLengthUnit = nullptr;
    QWidget *portWarning = nullptr;
    QLabel *portWarningText = nullptr;
    PortFitPanel *portFit = nullptr;
    PassivePanel *passive = nullptr;
    ChainPanel *chainPanel = nullptr;
    // The tab's page; while the window is on screen and the page is not, the port's offer
    // waits until the page is shown (portFitPending).
    QWidget *page = nullptr;
    bool portFitPending = false;
    QBoxLayout *graphRow = nullptr;
    KeptCurves *kept = nullptr;
};
