/*
 * Builds and drives one box tab of the main window: its fields, its graph row, its charts and the
 * computed port values. The constructor finds the form's widgets by the names in namesOfTab and
 * widgetName, then adds the graph choice, the range box, the build button and both charts.
 * connectFields turns user edits into undo commands through fieldEdited, which stores metric
 * values. show writes a design back into every widget with signals blocked, then calls drawChart.
 * The port message may wait for the tab's Show event, which eventFilter catches.
 */
#include "ui/boxpanel.h"

#include "export/exportmessages.h"
#include "project/boxfieldhelp.h"
#include "project/chartcontent.h"
#include "project/design.h"
#include "project/keptdesign.h"
#include "ui/buildpanel.h"
#include "ui/chainpanel.h"
#include "ui/commands.h"
#include "ui/keptcurves.h"
#include "ui/numberspinbox.h"
#include "ui/passivepanel.h"
#include "ui/plot.h"
#include "ui/portfitpanel.h"
#include "ui/timechart.h"
#include "ui/valuelabel.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalBlocker>
#include <QStyle>
#include <QUndoStack>

#include <cmath>

namespace {

// Whether the charts show the wider frequency range: one choice for all tabs, kept
// between runs.
const QString wideRangeKey = QStringLiteral("charts/wideFrequencyRange");
// The graph choice's data for the time responses, past every quantity's number.
constexpr int stepChoice = 1000;
// showsTime treats any data at or above stepChoice as a time graph, so both values must stay above
// every Quantity's int value.
constexpr int impulseChoice = 1001;

// The form's names of a tab's widgets.
struct TabNames
{
    const char *plotContainer;
    const char *plot;
    const char *choice;
    const char *range;
    const char *title;
    // This field and the ones below are null for the sealed and passive-radiator tabs; find
    // returns null for them without searching.
    const char *slotHeight;
    const char *portLength;
    const char *pipeResonance;
    const char *warning;
    const char *warningText;
    const char *warningIcon;
    const char *portLengthUnit;
};

// Sealed is the fallback: any kind not matched by the switch gets the sealed names. The titles are
// only marked for translation here; createChart translates them in the MainWindow context.
const TabNames &namesOfTab(BoxKind kind)
{
    static const TabNames sealed = {"sealedVolumePlotWidget",
                                    "sealedPlot",
                                    "sealedGraphComboBox",
                                    "sealedWideRangeCheckBox",
                                    QT_TRANSLATE_NOOP("MainWindow", "Sealed box"),
                                    nullptr,
                                    nullptr,
                                    nullptr,
                                    nullptr,
                                    nullptr,
                                    nullptr,
                                    nullptr};
    static const TabNames ported = {"portedPlotWidget",
                                    "portedPlot",
                                    "portedGraphComboBox",
                                    "portedWideRangeCheckBox",
                                    QT_TRANSLATE_NOOP("MainWindow", "Ported box"),
                                    "portedPortSlotHeightLineEdit",
                                    "portedPortLengthLineEdit",
                                    "portedPipeResonanceLineEdit",
                                    "portedPortWarning",
                                    "portedPortWarningLabel",
                                    "portedPortWarningIconLabel",
                                    "portedPortLengthUnitLabel"};
    static const TabNames bandPass = {"bandpassPlotWidget",
                                      "bandPassPlot",
                                      "bandPassGraphComboBox",
                                      "bandPassWideRangeCheckBox",
                                      QT_TRANSLATE_NOOP("MainWindow", "Bandpass box"),
                                      "bandpassPortSlotHeightLineEdit",
                                      "bandPassPortLengthLineEdit",
                                      "bandPassPipeResonanceLineEdit",
                                      "bandPassPortWarning",
                                      "bandPassPortWarningLabel",
                                      "bandPassPortWarningIconLabel",
                                      "bandPassPortUnitLabel"};
    static const TabNames passive = {"passivePlotWidget",
                                     "passivePlot",
                                     "passiveGraphComboBox",
                                     "passiveWideRangeCheckBox",
                                     QT_TRANSLATE_NOOP("MainWindow", "Passive-radiator box"),
                                     nullptr,
                                     nullptr,
                                     nullptr,
                                     nullptr,
                                     nullptr,
                                     nullptr,
                                     nullptr};
    switch (kind) {
    case BoxKind::Ported:
        return ported;
    case BoxKind::BandPass:
        return bandPass;
    case BoxKind::PassiveRadiator:
        return passive;
    case BoxKind::Sealed:
        break;
    }
    return sealed;
}

// The form's widget of each box field.
const char *widgetName(BoxFieldId id)
{
    // Any field not listed here is a passive-radiator field, named by passiveWidgetName.
    // BandPassSlotWidth leaves the switch and reaches the last return.
    switch (id) {
    case BoxFieldId::SealedVolume:
        return "sealedVolumeDoubleSpinBox";
    case BoxFieldId::PortedVolume:
        return "portedVolumeDoubleSpinBox";
    case BoxFieldId::PortedResFreq:
        return "portedResonanceDoubleSpinBox";
    case BoxFieldId::PortedQl:
        return "portedQualityLossFactorSpinBox";
    case BoxFieldId::PortedPortNumber:
        return "portedPortsNumberSpinBox";
    case BoxFieldId::PortedPortDiam:
        return "portedPortDiameterDoubleSpinBox";
    case BoxFieldId::PortedKeepDiam:
        return "portedKeepDiameterCheckBox";
    case BoxFieldId::PortedEndCorrection:
        return "portedPortEndComboBox";
    case BoxFieldId::PortedSlot:
        return "portedPortSlotWidthButton";
    case BoxFieldId::PortedSlotWidth:
        return "portedPortSlotWidthDoubleSpinBox";
    case BoxFieldId::BandPassSealedVolume:
        return "bandPassSealedVolumeDoubleSpinBox";
    case BoxFieldId::BandPassPortedVolume:
        return "bandPassPortedVolumeDoubleSpinBox";
    case BoxFieldId::BandPassPortedResFreq:
        return "bandPassPortedResonanceDoubleSpinBox";
    case BoxFieldId::BandPassQl:
        return "bandPassQualityLossFactorSpinBox";
    case BoxFieldId::BandPassPortNumber:
        return "bandPassPortsNumberSpinBox";
    case BoxFieldId::BandPassPortDiam:
        return "bandPassPortDiameterDoubleSpinBox";
    case BoxFieldId::BandPassKeepDiam:
        return "bandPassKeepDiameterCheckBox";
    case BoxFieldId::BandPassEndCorrection:
        return "bandPassPortEndComboBox";
    case BoxFieldId::BandPassSlot:
        return "bandpassPortSlotWidthButton";
    case BoxFieldId::BandPassSlotWidth:
        break;
    default:
        return passiveWidgetName(id);
    }
    return "bandpassPortSlotWidthDoubleSpinBox";
}

// The label that gives a field's unit, for the fields whose unit the unit system changes.
const char *unitLabelName(BoxFieldId id)
{
    // Null means this table has no label for the field; for a passive-radiator field,
    // configureFields then looks for the widget's object name followed by Unit.
    switch (id) {
    case BoxFieldId::SealedVolume:
        return "sealedVolumeUnitLabel";
    case BoxFieldId::PortedVolume:
        return "portedVolumeUnitLabel";
    case BoxFieldId::PortedPortDiam:
        return "portedPortDiameterUnitLabel";
    case BoxFieldId::PortedSlotWidth:
        return "portedPortSlotWidthHeightUnitLabel";
    case BoxFieldId::BandPassSealedVolume:
        return "bandPassSealedVolumeUnitLabel";
    case BoxFieldId::BandPassPortedVolume:
        return "bandPassPortedVolumeUnitLabel";
    case BoxFieldId::BandPassPortDiam:
        return "bandPassPortDiameterUnitLabel";
    case BoxFieldId::BandPassSlotWidth:
        return "bandpassPortSlotWidthHeightUnitLabel";
    default:
        return nullptr;
    }
}

template <typename T>
T *find(QWidget *tab, const char *name)
{
    // A null name gives null without a search. findChild searches the tab's whole subtree, so the
    // widgets may sit inside nested layouts or group boxes.
    return name ? tab->findChild<T *>(QLatin1String(name)) : nullptr;
}

// A slot of width 0 (not chosen yet) has no height, and a driver without parameters no
// port length: such fields stay empty rather than reading "nan" or "inf".
QString portSize(double centimetres)
{
    using Measure = Units::Measure;
    // Converts centimetres to the length unit on screen, in fixed notation.
    return NumberText::format(Units::toShown(Measure::Length, centimetres), 'f',
                              Units::decimals(Measure::Length, 1));
}

// Computed values are shown, not entered: read-only, on the window's colour instead of
// the white of an input field, and still selectable for copying.
void showAsComputed(QLineEdit *field)
{
    field->setReadOnly(true);
    QPalette palette = field->palette();
    // Only the active and inactive groups get the window colour; the disabled group keeps its own
    // Base colour.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, QPalette::Base, palette.color(group, QPalette::Window));
    field->setPalette(palette);
}

// Help on a widget, as its tooltip and, in one line, its status tip.
void setHelp(QWidget *widget, const QString &help)
{
    widget->setToolTip(help);
    // The status bar holds one line, so newlines become spaces in a copy, and the tooltip keeps
    // the original line breaks.
    widget->setStatusTip(QString(help).replace(QLatin1Char('\n'), QLatin1Char(' ')));
}

// The help of the computed port values, which only the vented kinds show.
void setComputedHelp(QLineEdit *slotHeight, QLineEdit *portLength, QLineEdit *pipeResonance)
{
    setHelp(slotHeight, QCoreApplication::translate(
                            "MainWindow", "Height of the slot port, computed from the port area "
                                          "and the slot width; read only.\nUnit: cm."));
    setHelp(portLength,
            QCoreApplication::translate(
                "MainWindow",
                "Length of each port, computed from the volume, the tuning, the port area and "
                "the end correction; read only.\nUnit: cm. Typical: 10 to 60 cm; it must fit "
                "inside the box."));
    setHelp(pipeResonance,
            QCoreApplication::translate(
                "MainWindow",
                "First resonance of the air column in the port, computed from its length; read "
                "only. It should lie well above the frequencies the box plays.\nUnit: Hz. "
                "Typical: 300 to 2000 Hz."));
}

// A coefficient that is none of the choices (a file may hold any from 0 to 1) is shown as
// an item of its own.
void showChoice(QComboBox *list, double value)
{
    // findData compares the stored double exactly, so a value that differs from a choice in any
    // digit gets its own item.
    int index = list->findData(value);
    if (index < 0) {
        // Qt::UserRole + 1 marks the added item. Removing the previous one first keeps at most one
        // such extra item in the list.
        const int other = list->findData(true, Qt::UserRole + 1);
        if (other >= 0)
            list->removeItem(other);
        list->addItem(QCoreApplication::translate("MainWindow", "%1 × diameter")
                          .arg(NumberText::format(value, 'f', 3)),
                      value);
        list->setItemData(list->count() - 1, true, Qt::UserRole + 1);
        index = list->count() - 1;
    }
    // activated, the signal connectFields listens to, is emitted only by the user, so this choice
    // pushes no command.
    list->setCurrentIndex(index);
}

} // namespace

BoxPanel::BoxPanel(BoxKind kind, QWidget *tab, QUndoStack &stack, CommandTarget &target,
                   QObject *parent)
    : QObject(parent), boxKind(kind), stack(stack), target(target), page(tab)
{
    const TabNames &names = namesOfTab(kind);
    configureFields(tab);
    createChart(find<QWidget>(tab, names.plotContainer));
    portLengthUnit = find<QLabel>(tab, names.portLengthUnit);
    // applyUnits needs the fields from configureFields, the chart from createChart and
    // portLengthUnit, so it has to run after all three.
    applyUnits();
    slotHeight = find<QLineEdit>(tab, names.slotHeight);
    portLength = find<QLineEdit>(tab, names.portLength);
    pipeResonance = find<QLineEdit>(tab, names.pipeResonance);
    portWarning = find<QWidget>(tab, names.warning);
    // The filter catches the tab's Show event, so a port message that show deferred is produced
    // then; see eventFilter.
    tab->installEventFilter(this);
    portWarningText = find<QLabel>(tab, names.warningText);
    // ChainPanel and PortFitPanel receive graphRow, which createChart sets, so createChart must
    // run first.
    chainPanel = new ChainPanel(kind, tab, graphRow, stack, target, this);
    if (kind == BoxKind::PassiveRadiator)
        passive = new PassivePanel(tab, stack, target, this);
    // The rest needs the port widgets, which only the ported and bandpass names give. The kind's
    // vented flag decides whether to go on.
    if (!namesOf(kind).vented)
        return;
    setComputedHelp(slotHeight, portLength, pipeResonance);
    showAsComputed(slotHeight);
    showAsComputed(portLength);
    showAsComputed(pipeResonance);
    QStyle *style = tab->style();
    const int iconSize = style->pixelMetric(QStyle::PM_SmallIconSize, nullptr, tab);
    find<QLabel>(tab, names.warningIcon)
        ->setPixmap(
            style->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, tab).pixmap(iconSize));
    // The warning stays hidden until showPortMessage has a message for it.
    portWarning->hide();
    ValueLabel::reserveWrapped(portWarningText);
    // portFit stays null for the other kinds. connectFields checks for that, and showPortMessage
    // only reaches it for ported and bandpass boxes.
    portFit = new PortFitPanel(kind, tab, graphRow, stack, target, this);
}

// Ranges, steps and decimals come from the field table; the form only lays the fields out.
void BoxPanel::configureFields(QWidget *tab)
{
    for (const BoxField &field : BoxField::ofKind(boxKind)) {
        QWidget *widget = find<QWidget>(tab, widgetName(field.id));
        QLabel *unit = find<QLabel>(tab, unitLabelName(field.id));
        // A passive-radiator field that unitLabelName leaves out finds its unit label by name: the
        // widget's object name with Unit appended.
        if (!unit && boxKind == BoxKind::PassiveRadiator)
            unit = tab->findChild<QLabel *>(widget->objectName() + QLatin1String("Unit"));
        // fields keeps the table's order. applyUnits, connectFields and show all walk this list,
        // and each entry pairs the table row with its widgets.
        fields.append({field, widget, unit});
        // The real numbers' decimals and ranges, and the help's unit, follow the units:
        // applyUnits.
        if (auto *count = qobject_cast<QSpinBox *>(widget)) {
            // Counts take the table's limits and step cut to int; they have no unit to convert.
            count->setRange(int(field.minimum), int(field.maximum));
            count->setSingleStep(int(field.step));
        } else if (auto *ends = qobject_cast<QComboBox *>(widget)) {
            // The end corrections, each a multiple of the port's diameter.
            ends->addItem(QCoreApplication::translate("MainWindow", "Both flanged"),
                          PortedBox::flangedEnds);
            ends->addItem(QCoreApplication::translate("MainWindow", "One flanged, one free"),
                          PortedBox::mixedEnds);
            ends->addItem(QCoreApplication::translate("MainWindow", "Both free"),
                          PortedBox::freeEnds);
        }
    }
}

void BoxPanel::applyUnits()
{
    for (const Field &entry : std::as_const(fields)) {
        const BoxField &field = entry.field;
        // Help is set again on every unit change because its text names the unit in use.
        entry.widget->setToolTip(BoxFieldHelp::toolTip(field.id));
        entry.widget->setStatusTip(BoxFieldHelp::statusTip(field.id));
        if (auto *number = qobject_cast<QDoubleSpinBox *>(entry.widget)) {
            // Only the range changes here; show() writes the value in the new units.
            const QSignalBlocker blocker(number);
            number->setDecimals(field.shownDecimals());
            // The table's limits stay metric and are converted from there each time, so repeated
            // unit changes do not drift.
            number->setRange(field.toShown(field.minimum), field.toShown(field.maximum));
            const std::optional<Units::Measure> measure = field.measure();
            // A field with no measure keeps the table's step as it is.
            number->setSingleStep(measure ? Units::step(*measure, field.step) : field.step);
        }
        if (entry.unitLabel)
            entry.unitLabel->setText(field.shownUnit());
    }
    // Only the vented tabs have this label.
    if (portLengthUnit)
        portLengthUnit->setText(Units::unit(Units::Measure::Length));
    // The value axis names its unit.
    chart->setQuantity(chart->getQuantity());
}

void BoxPanel::createChart(QWidget *container)
{
    using Quantity = EnclosureAnalysis::Quantity;
    const TabNames &names = namesOfTab(boxKind);
    // From top to bottom, the layout holds the choice row, the frequency chart, the time chart and
    // the build page. The last three share the stretch, and the handlers below keep only one of
    // them visible.
    auto *layout = new QVBoxLayout(container);
    // The chart takes the room the fields leave; on a 1024×700 screen that is about 250
    // pixels in height.
    layout->setContentsMargins(0, 0, 0, 0);
    auto *choiceRow = new QHBoxLayout;
    // Kept for the chain and port-fit panels that the constructor creates after this.
    graphRow = choiceRow;
    choice = new QComboBox(container);
    choice->setObjectName(QLatin1String(names.choice));
    // Only the quantities that ChartContent applies to this kind are listed. Each item's data is
    // the quantity's int, which the choice handler casts back.
    for (Quantity quantity : EnclosureAnalysis::allQuantities) {
        if (ChartContent::applies(boxKind, quantity))
            choice->addItem(Plot::titleOf(quantity), int(quantity));
    }
    // The time responses, over time on a chart of their own.
    choice->addItem(TimeChart::titleOf(TimeChart::Graph::Step), stepChoice);
    choice->addItem(TimeChart::titleOf(TimeChart::Graph::Impulse), impulseChoice);
    QString graphHelp = QCoreApplication::translate(
        "MainWindow",
        "What the chart draws: over frequency, the relative response, the SPL at 1 m, the "
        "impedance, the cone excursion, the port air velocity (boxes with a port), the "
        "radiators' excursion (passive-radiator boxes), the group delay, the maximum SPL, the "
        "maximum power or the signal chain's transfer; over time, the step and impulse "
        "responses. A view only: the design is unchanged.");
    // The bandpass box's two views of its output differ above the passband when the box
    // leaks: say which is which.
    if (boxKind == BoxKind::BandPass)
        graphHelp += QLatin1Char('\n') +
                     QCoreApplication::translate(
                         "MainWindow",
                         "Relative response: the port's output alone, as the bandpass alignment "
                         "computes it. SPL and the other graphs: the whole box, with what leaks "
                         "out of the front chamber; with a low loss factor (QL) the two part "
                         "above the passband.");
    setHelp(choice, graphHelp);
    auto *label = new QLabel(QCoreApplication::translate("MainWindow", "Graph:"), container);
    label->setBuddy(choice);
    choiceRow->addWidget(label);
    choiceRow->addWidget(choice);
    // Only a relative response of a box with a chain has the choice: hidden otherwise.
    withChain = new QCheckBox(QCoreApplication::translate("MainWindow", "With chain"), container);
    withChain->setObjectName(QLatin1String(namesOf(boxKind).cliName) +
                             QLatin1String("WithChainCheckBox"));
    withChain->setToolTip(QCoreApplication::translate(
        "MainWindow", "Draw the relative response with the box's signal chain: its filters, "
                      "equalisers and room gain"));
    withChain->setStatusTip(withChain->toolTip());
    withChain->hide();
    choiceRow->addWidget(withChain);
    choiceRow->addStretch();
    wideRange =
        new QCheckBox(QCoreApplication::translate("MainWindow", "5 Hz to 2 kHz"), container);
    wideRange->setObjectName(QLatin1String(names.range));
    wideRange->setToolTip(QCoreApplication::translate(
        "MainWindow", "Draw the graphs of every tab from 5 Hz to 2 kHz instead of 10 Hz to 1 kHz"));
    wideRange->setStatusTip(wideRange->toolTip());
    // May be cut rather than widen the window on a small screen; the tooltip says it whole.
    wideRange->setMinimumWidth(wideRange->iconSize().width() * 3);
    choiceRow->addWidget(wideRange);
    layout->addLayout(choiceRow);

    // names.title was only marked for translation, so it is translated here in the same MainWindow
    // context.
    chart = new Plot(QCoreApplication::translate("MainWindow", names.title), container);
    chart->setObjectName(QLatin1String(names.plot));
    chart->setMinimumSize(400, 240);
    // Only the bandpass chart marks the passband cutoffs.
    chart->setPassbandCutoffs(boxKind == BoxKind::BandPass);
    layout->addWidget(chart, 1);
    timeChart = new TimeChart(QCoreApplication::translate("MainWindow", names.title), container);
    timeChart->setObjectName(QLatin1String(namesOf(boxKind).cliName) + QLatin1String("TimeChart"));
    timeChart->setMinimumSize(400, 240);
    timeChart->hide();
    layout->addWidget(timeChart, 1);
    // The box to build takes the chart's place while its button is down.
    auto *buildPage = new QWidget(container);
    buildPage->hide();
    layout->addWidget(buildPage, 1);
    build = new BuildPanel(boxKind, buildPage, stack, target, this);
    auto *buildButton =
        new QPushButton(QCoreApplication::translate("MainWindow", "Build"), container);
    buildButton->setObjectName(QLatin1String(namesOf(boxKind).cliName) +
                               QLatin1String("BuildButton"));
    buildButton->setCheckable(true);
    buildButton->setStatusTip(
        QCoreApplication::translate("MainWindow", "Shows the box to build instead of the graph"));
    buildButton->setToolTip(QCoreApplication::translate(
        "MainWindow", "Shows the box to build instead of the graph: its dimensions, what the "
                      "drivers, ports and bracing take from the inside, and the panels to cut"));
    // The build button goes right after withChain and before the stretch, so it stays beside the
    // choice even while withChain is hidden.
    choiceRow->insertWidget(choiceRow->indexOf(withChain) + 1, buildButton);
    // Releasing the button shows whichever chart the current graph choice needs.
    connect(buildButton, &QPushButton::toggled, this, [this, buildPage](bool on) {
        chart->setVisible(!on && !showsTime());
        timeChart->setVisible(!on && showsTime());
        buildPage->setVisible(on);
    });
    // The stored choice is applied before the toggled handler is connected, and showWideRange
    // blocks signals anyway, so startup writes no setting.
    showWideRange(QSettings().value(wideRangeKey, false).toBool());
    connect(wideRange, &QCheckBox::toggled, this, [this](bool wide) {
        QSettings().setValue(wideRangeKey, wide);
        // Every tab follows; each window's tabs are its panels.
        const auto panels =
            parent() ? parent()->findChildren<BoxPanel *>(QString(), Qt::FindDirectChildrenOnly)
                     : QList<BoxPanel *>{this};
        for (BoxPanel *panel : panels) {
            panel->showWideRange(wide);
            // showWideRange only sets the range, so each panel emits graphChosen for its kind, as
            // it does after a graph choice.
            emit panel->graphChosen(panel->boxKind);
        }
    });
    // A view of the design, not an edit of it: no undo command, the saved flag stays.
    connect(choice, &QComboBox::currentIndexChanged, this, [this, buildButton](int index) {
        // -1 comes when the list is emptied, and there is no graph to show then.
        if (index < 0)
            return;
        // showsTime reads the current data, which is already this index, so the branch below sees
        // the new choice.
        const int graph = choice->itemData(index).toInt();
        if (showsTime())
            timeChart->setGraph(graph == stepChoice ? TimeChart::Graph::Step
                                                    : TimeChart::Graph::Impulse);
        else
            chart->setQuantity(EnclosureAnalysis::Quantity(graph));
        // While build is down both charts stay hidden; releasing the button shows the right one.
        if (!buildButton->isChecked()) {
            chart->setVisible(!showsTime());
            timeChart->setVisible(showsTime());
        }
        emit graphChosen(boxKind);
    });
    // The chain box changes only the drawing, so it just emits graphChosen like a graph choice.
    connect(withChain, &QCheckBox::toggled, this, [this] { emit graphChosen(boxKind); });
}

void BoxPanel::showWideRange(bool wide)
{
    // Blocked so that setting the box from the stored choice or another tab's choice does not run
    // the toggled handler, which would walk all panels again.
    const QSignalBlocker blocker(wideRange);
    wideRange->setChecked(wide);
    if (wide)
        chart->setFrequencyRange(ChartContent::wideLowFrequency, ChartContent::wideHighFrequency);
    else
        chart->setFrequencyRange(ChartContent::lowFrequency, ChartContent::highFrequency);
}

void BoxPanel::connectFields(QList<QMetaObject::Connection> &connections)
{
    // Each connection made here is appended to the caller's list.
    if (portFit)
        portFit->connectFields(connections);
    for (const Field &entry : std::as_const(fields)) {
        // A copy, since the lambdas keep it after this loop ends.
        const BoxField field = entry.field;
        const auto edited = [this, field](double value) { fieldEdited(field, value); };
        if (auto *number = qobject_cast<QDoubleSpinBox *>(entry.widget)) {
            connections << connect(number, &QDoubleSpinBox::valueChanged, this, edited);
            // Typing done: the field shows the value the design keeps.
            connections << connect(
                number, &QAbstractSpinBox::editingFinished, this, [this, number, field] {
                    const QSignalBlocker blocker(number);
                    // Signals are blocked so that rewriting the value pushes no second command.
                    number->setValue(field.toShown(field.read(target.editedDesign())));
                });
        } else if (auto *count = qobject_cast<QSpinBox *>(entry.widget))
            connections << connect(count, &QSpinBox::valueChanged, this, edited);
        else if (auto *button = qobject_cast<QAbstractButton *>(entry.widget))
            connections << connect(button, &QAbstractButton::clicked, this, edited);
        else if (auto *list = qobject_cast<QComboBox *>(entry.widget))
            connections << connect(list, &QComboBox::activated, this, [list, edited](int index) {
                const QVariant value = list->itemData(index);
                // Items without data are skipped. The items added by configureFields and
                // showChoice all carry a number.
                if (value.isValid())
                    edited(value.toDouble());
            });
    }
}

void BoxPanel::fieldEdited(const BoxField &field, double value)
{
    // The model, the undo history and the file keep metric values.
    FieldCommand::push(stack, target, field.id, field.toMetric(value));
}

void BoxPanel::show(const Design &design)
{
    for (const Field &entry : std::as_const(fields)) {
        // Blocked so that writing the design's values does not emit valueChanged and push them
        // back as edits.
        const QSignalBlocker blocker(entry.widget);
        const double value = entry.field.read(design);
        if (auto *number = qobject_cast<QDoubleSpinBox *>(entry.widget))
            NumberSpinBox::showValue(number, entry.field.toShown(value));
        else if (auto *count = qobject_cast<QSpinBox *>(entry.widget))
            count->setValue(int(value));
        else if (auto *button = qobject_cast<QAbstractButton *>(entry.widget))
            button->setChecked(value != 0);
        else if (auto *list = qobject_cast<QComboBox *>(entry.widget))
            showChoice(list, value);
    }
    // if constexpr picks the branch at compile time for the box type that visit passes, so slot
    // and port members are named only for types that have them.
    design.visit(boxKind, [this, &design](const auto &box) {
        using Box = std::decay_t<decltype(box)>;
        if constexpr (std::is_same_v<Box, PassiveRadiatorBox>) {
            passive->show(design);
        } else if constexpr (!std::is_same_v<Box, SealedBox>) {
            // The slot's own fields follow the slot choice.
            const bool slot = box.getSlotActivated();
            for (const Field &entry : std::as_const(fields)) {
                // Only real-valued fields are enabled or disabled here, by whether the design uses
                // them; counts, buttons and lists stay enabled.
                if (entry.field.type == BoxField::Type::Real)
                    entry.widget->setEnabled(entry.field.inUse(design));
            }
            slotHeight->setEnabled(slot);
            slotHeight->setText(portSize(box.getSlotHeight()));
            portLength->setText(portSize(box.getEffectivePortLen()));
            const std::optional<double> resonance = box.pipeResonance();
            pipeResonance->setText(resonance ? NumberText::format(*resonance, 'f', 0) : QString());
            // A missing resonance goes to the chart as NaN rather than leaving the previous value
            // there.
            chart->setPipeResonance(resonance ? *resonance : std::nan(""));
            // The offer searches many ports: a tab behind another one of a window on screen
            // (a new driver redraws every tab) finds it when it comes forward.
            portFitPending = page->window()->isVisible() && !page->isVisible();
            if (!portFitPending)
                showPortMessage(design);
        }
    });
    chainPanel->show(design);
    build->show(design);
    drawChart(design);
}

void BoxPanel::showPortMessage(const Design &design)
{
    design.visit(boxKind, [this, &design](const auto &box) {
        using Box = std::decay_t<decltype(box)>;
        if constexpr (!std::is_same_v<Box, SealedBox> && !std::is_same_v<Box, PassiveRadiatorBox>) {
            // A port that cannot be built is said beside the port fields, in the words the
            // exports use when they refuse it; the box keeps the values the model computes.
            // The offer of a port that fits follows on the same line.
            QString message = ExportMessages::portText(box);
            // The offer is joined with a space only when there is already a message. For example,
            // an empty port text with an offer shows the offer alone.
            if (const QString offer = portFit->show(design); !offer.isEmpty())
                message += (message.isEmpty() ? QString() : QStringLiteral(" ")) + offer;
            ValueLabel::showWrapped(portWarningText, message);
            // setVisible runs only when the current visibility differs from what the message
            // needs.
            if (portWarning->isHidden() != message.isEmpty())
                portWarning->setVisible(!message.isEmpty());
        }
    });
}

bool BoxPanel::eventFilter(QObject *watched, QEvent *event)
{
    // Only a deferred message is shown here. The flag is cleared first, and the design used is the
    // edited design now, not the one show had.
    if (watched == page && event->type() == QEvent::Show && portFitPending) {
        portFitPending = false;
        showPortMessage(target.editedDesign());
    }
    // The event is never consumed, so the tab still handles its Show.
    return QObject::eventFilter(watched, event);
}

void BoxPanel::drawChart(const Design &design)
{
    const EnclosureAnalysis::Quantity quantity = chart->getQuantity();
    const bool response = quantity == EnclosureAnalysis::Quantity::Response;
    // The chain choice needs a relative response on the frequency chart and a design whose chain
    // for this kind has entries.
    const bool chained = response && !showsTime() && !design.chain(boxKind).isEmpty();
    if (withChain->isHidden() == chained)
        withChain->setVisible(chained);
    // A hidden withChain can still be checked, so chained is tested as well as the box.
    const ChartContent::Chain chain = chained && withChain->isChecked()
                                          ? ChartContent::Chain::Included
                                          : ChartContent::Chain::Left;
    const ChartContent content = ChartContent::of(
        design, boxKind, quantity, chart->getMinFrequency(), chart->getMaxFrequency(), chain);
    // The relative response sets no limit line or missing-data message, and its cutoff marker is
    // updated after the new points.
    if (response) {
        chart->setPoints(content.points);
        chart->updateCutoffMarker();
    } else {
        chart->setLimit(content.limit, content.limitText);
        chart->setPoints(content.points);
        chart->setMessage(Plot::missingText(content.missing));
    }
    // Kept curves, when present, are drawn with the same chain choice as the main curve.
    if (kept)
        kept->draw(design.inputPower, chain);
    // The time chart is drawn only while it is shown. It also gets the kept designs, or an empty
    // list when there are none.
    if (showsTime())
        timeChart->draw(design, boxKind, kept ? kept->keptDesigns() : QList<KeptDesign>());
}

bool BoxPanel::showsTime() const
{
    // An empty list gives invalid data, which reads as 0, so an empty list counts as a frequency
    // graph.
    return choice->currentData().toInt() >= stepChoice;
}
