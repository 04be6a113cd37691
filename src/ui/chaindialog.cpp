/*
 * A dialog that edits one box kind's signal chain and the shared wiring through undo commands,
 * never by writing the design directly. Each edit copies the edited design's chain or wiring,
 * changes the copy, pushes it through ChainCommand or WiringCommand, and reloads the widgets from
 * the design. The stack's indexChanged also reloads, so undo and redo from anywhere keep the
 * dialog current. The loading flag and signal blockers stop the widget updates made by reload and
 * showStage from being read back as new edits, and selected carries the stage row across reloads.
 */
#include "ui/chaindialog.h"

#include "project/design.h"
#include "project/stagetext.h"
#include "ui/chaincommands.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QUndoStack>
#include <QVBoxLayout>

namespace {

using Stage = SignalStage;
using Family = SignalStage::Family;

// Builds an unparented double spin box with the given name, range, decimals and suffix; the form
// layout takes ownership when the box is added as a row.
QDoubleSpinBox *numberBox(const char *name, double low, double high, int decimals,
                          const QString &suffix)
{
    auto *box = new QDoubleSpinBox;
    box->setObjectName(QLatin1String(name));
    box->setRange(low, high);
    box->setDecimals(decimals);
    box->setSuffix(suffix);
    // One step per value given, not per key typed.
    box->setKeyboardTracking(false);
    return box;
}

QComboBox *choiceBox(const char *name, const QStringList &items)
{
    auto *box = new QComboBox;
    box->setObjectName(QLatin1String(name));
    box->addItems(items);
    return box;
}

} // namespace

ChainDialog::ChainDialog(BoxKind kind, QUndoStack &stack, CommandTarget &target, QWidget *parent)
    : QDialog(parent), kind(kind), stack(stack), target(target)
{
    setObjectName(QStringLiteral("chainDialog"));
    setWindowTitle(tr("Signal chain and wiring: %1 box")
                       .arg(QCoreApplication::translate("QObject", namesOf(kind).label)));
    auto *top = new QVBoxLayout(this);

    auto *chainGroup = new QGroupBox(tr("Signal chain, applied in this order"));
    auto *chainLayout = new QVBoxLayout(chainGroup);
    list = new QListWidget;
    list->setObjectName(QStringLiteral("chainList"));
    chainLayout->addWidget(list);
    auto *buttons = new QHBoxLayout;
    auto *addButton = new QPushButton(tr("&Add"));
    addButton->setObjectName(QStringLiteral("chainAddButton"));
    removeButton = new QPushButton(tr("&Remove"));
    removeButton->setObjectName(QStringLiteral("chainRemoveButton"));
    upButton = new QPushButton(tr("&Up"));
    upButton->setObjectName(QStringLiteral("chainUpButton"));
    downButton = new QPushButton(tr("&Down"));
    downButton->setObjectName(QStringLiteral("chainDownButton"));
    for (QPushButton *button : {addButton, removeButton, upButton, downButton})
        buttons->addWidget(button);
    chainLayout->addLayout(buttons);
    editor = new QWidget;
    auto *form = new QFormLayout(editor);
    form->setContentsMargins(0, 0, 0, 0);
    buildStageEditor(form);
    chainLayout->addWidget(editor);
    top->addWidget(chainGroup);

    auto *wiringGroup = new QGroupBox(tr("Amplifier and drivers (all tabs)"));
    auto *wiringForm = new QFormLayout(wiringGroup);
    // Shows two decimals, but an arrow click moves the value by 0.1 ohm.
    resistance = numberBox("seriesResistanceSpinBox", 0, Wiring::maxSeriesResistance, 2,
                           QStringLiteral(" Ω"));
    resistance->setSingleStep(0.1);
    resistance->setToolTip(tr("The amplifier's output resistance and the cable's, in series "
                              "with the drivers."));
    wiringForm->addRow(tr("Series resistance:"), resistance);
    // The item order must match Wiring::Layout, because reload and wiringEdited convert directly
    // between combo index and enum value; the coils and mounting boxes below follow the same rule.
    layout = choiceBox("wiringComboBox",
                       {tr("All in parallel"), tr("All in series"), tr("Series-parallel groups")});
    wiringForm->addRow(tr("Wiring:"), layout);
    seriesCount = new QSpinBox;
    seriesCount->setObjectName(QStringLiteral("seriesCountSpinBox"));
    // The group size runs from one driver up to the design's largest driver count.
    seriesCount->setRange(1, Design::maxDriverCount);
    seriesCount->setKeyboardTracking(false);
    wiringForm->addRow(tr("Drivers in series per group:"), seriesCount);
    coils = choiceBox("coilsComboBox", {tr("In parallel"), tr("In series")});
    coils->setToolTip(tr("How the voice coils of a dual voice coil driver are joined; the "
                         "driver's Re, Le and Bl are taken as those of its coils in parallel."));
    wiringForm->addRow(tr("Voice coils:"), coils);
    mounting =
        choiceBox("mountingComboBox", {tr("Side by side"), tr("Isobaric, compound"),
                                       tr("Isobaric, clamshell"), tr("Isobaric, push-pull")});
    mounting->setToolTip(tr("An isobaric pair acts as one driver of the same Sd, Fs and Qts "
                            "with half the Vas and twice the moving mass."));
    wiringForm->addRow(tr("Mounting:"), mounting);
    wiringProblem = new QLabel;
    wiringProblem->setObjectName(QStringLiteral("wiringProblemLabel"));
    wiringProblem->setWordWrap(true);
    wiringForm->addRow(wiringProblem);
    top->addWidget(wiringGroup);

    auto *close = new QDialogButtonBox(QDialogButtonBox::Close);
    top->addWidget(close);
    // Close only rejects: every edit is already on the stack, so nothing is left to save.
    connect(close, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // Row changes made while the dialog fills itself are ignored, because reload calls showStage
    // itself.
    connect(list, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!loading)
            showStage(row);
    });
    connect(addButton, &QPushButton::clicked, this, &ChainDialog::addStage);
    connect(removeButton, &QPushButton::clicked, this, &ChainDialog::removeStage);
    connect(upButton, &QPushButton::clicked, this, [this] { moveStage(-1); });
    connect(downButton, &QPushButton::clicked, this, [this] { moveStage(1); });
    // Any push, undo or redo moves the index and redraws the dialog from the design, including
    // pushes made by this dialog.
    connect(&stack, &QUndoStack::indexChanged, this, &ChainDialog::reload);
    for (QDoubleSpinBox *box : {resistance})
        connect(box, &QDoubleSpinBox::valueChanged, this, &ChainDialog::wiringEdited);
    connect(seriesCount, &QSpinBox::valueChanged, this, &ChainDialog::wiringEdited);
    for (QComboBox *box : {layout, coils, mounting})
        connect(box, &QComboBox::currentIndexChanged, this, &ChainDialog::wiringEdited);
    // Fills every widget from the design before the dialog is first shown.
    reload();
}

// Builds the fields for every stage type at once; showStage hides the ones the selected type does
// not use. Type, order and the values go straight to stageEdited, but family goes through
// familyChanged so the order list can be rebuilt first.
void ChainDialog::buildStageEditor(QFormLayout *form)
{
    // The item order must match SignalStage::Type, and the family items below must match Family,
    // because both are read as plain indexes.
    type =
        choiceBox("stageTypeComboBox", {tr("High pass"), tr("Low pass"), tr("Linkwitz transform"),
                                        tr("Peaking EQ"), tr("Room gain")});
    form->addRow(tr("Stage:"), type);
    family =
        choiceBox("stageFamilyComboBox", {tr("Butterworth"), tr("Linkwitz-Riley"), tr("Bessel")});
    familyLabel = new QLabel(tr("Filter:"));
    form->addRow(familyLabel, family);
    // Filled later by showStage and familyChanged, with each item holding its order number as
    // data.
    order = new QComboBox;
    order->setObjectName(QStringLiteral("stageOrderComboBox"));
    orderLabel = new QLabel(tr("Order:"));
    form->addRow(orderLabel, order);
    frequency = numberBox("stageFrequencySpinBox", 1, 20000, 1, QStringLiteral(" Hz"));
    frequencyLabel = new QLabel;
    form->addRow(frequencyLabel, frequency);
    q = numberBox("stageQSpinBox", 0.05, SignalStage::maxQ, 3, QString());
    q->setSingleStep(0.05);
    qLabel = new QLabel;
    form->addRow(qLabel, q);
    targetFrequency = numberBox("stageTargetFrequencySpinBox", 1, 20000, 1, QStringLiteral(" Hz"));
    targetFrequencyLabel = new QLabel(tr("Target fp:"));
    form->addRow(targetFrequencyLabel, targetFrequency);
    targetQ = numberBox("stageTargetQSpinBox", 0.05, SignalStage::maxQ, 3, QString());
    targetQ->setSingleStep(0.05);
    targetQLabel = new QLabel(tr("Target Qp:"));
    form->addRow(targetQLabel, targetQ);
    // Starts with the union of both gain ranges; showStage narrows it for the selected type.
    gain = numberBox("stageGainSpinBox", -SignalStage::maxEqGain, SignalStage::maxRoomGain, 1,
                     QStringLiteral(" dB"));
    gainLabel = new QLabel;
    form->addRow(gainLabel, gain);

    connect(type, &QComboBox::currentIndexChanged, this, &ChainDialog::stageEdited);
    connect(family, &QComboBox::currentIndexChanged, this, &ChainDialog::familyChanged);
    connect(order, &QComboBox::currentIndexChanged, this, &ChainDialog::stageEdited);
    for (QDoubleSpinBox *box : {frequency, q, gain, targetFrequency, targetQ})
        connect(box, &QDoubleSpinBox::valueChanged, this, &ChainDialog::stageEdited);
}

// Rebuilds everything from the design with loading set. selected is clamped: a row past the end
// falls back to the last row, and -1 becomes 0 when stages exist. For example, removing the last
// of three stages with selected at 2 leaves selected at 1. An empty chain gives -1, which disables
// the stage editor.
void ChainDialog::reload()
{
    loading = true;
    const Design &design = target.editedDesign();
    const SignalChain &chain = design.chain(kind);
    {
        const QSignalBlocker blocker(list);
        list->clear();
        for (const SignalStage &stage : chain.stages)
            list->addItem(StageText::describe(stage));
        if (selected >= int(chain.stages.size()))
            selected = int(chain.stages.size()) - 1;
        if (selected < 0 && !chain.stages.empty())
            selected = 0;
        list->setCurrentRow(selected);
    }
    showStage(selected);

    const Wiring &wiring = design.wiring;
    // The setters below would emit valueChanged and currentIndexChanged; blocking them keeps
    // wiringEdited from being reached during the fill.
    for (QWidget *widget :
         std::initializer_list<QWidget *>{resistance, layout, seriesCount, coils, mounting})
        widget->blockSignals(true);
    resistance->setValue(wiring.seriesResistance);
    layout->setCurrentIndex(int(wiring.layout));
    seriesCount->setValue(wiring.seriesCount);
    // The group size matters only in the series-parallel layout, and the coil joining only for a
    // driver with more than one voice coil.
    seriesCount->setEnabled(wiring.layout == Wiring::Layout::SeriesParallel);
    coils->setCurrentIndex(int(wiring.coils));
    coils->setEnabled(design.speaker.getVc() > 1);
    mounting->setCurrentIndex(int(wiring.mounting));
    for (QWidget *widget :
         std::initializer_list<QWidget *>{resistance, layout, seriesCount, coils, mounting})
        widget->blockSignals(false);
    // A resistance problem produces no message here; only the groups and isobaric cases are
    // explained.
    switch (wiring.problem(design.driverCount)) {
    case Wiring::Problem::None:
    case Wiring::Problem::Resistance:
        wiringProblem->clear();
        break;
    case Wiring::Problem::Groups:
        // %n takes the driver count with its plural form, and %1 takes the group size.
        wiringProblem->setText(tr("Groups of %1 in series do not divide %n driver(s) evenly.",
                                  nullptr, design.driverCount)
                                   .arg(wiring.seriesCount));
        break;
    case Wiring::Problem::OddIsobaric:
        wiringProblem->setText(tr("Isobaric pairs need an even number of drivers."));
        break;
    }
    loading = false;
}

// Shows the stage at row in the editor and sets the button states: Up needs row > 0, and Down
// needs a row after this one. With no valid row, the editor shows a default SignalStage, disabled.
// The loading flag is saved and restored rather than cleared, so a call from reload keeps it set
// until reload ends.
void ChainDialog::showStage(int row)
{
    const SignalChain &chain = target.editedDesign().chain(kind);
    selected = row;
    const bool has = row >= 0 && row < int(chain.stages.size());
    editor->setEnabled(has);
    removeButton->setEnabled(has);
    upButton->setEnabled(has && row > 0);
    downButton->setEnabled(has && row + 1 < int(chain.stages.size()));
    const SignalStage stage = has ? chain.stages[std::size_t(row)] : SignalStage();
    const bool wasLoading = loading;
    loading = true;
    type->setCurrentIndex(int(stage.type));
    family->setCurrentIndex(int(stage.family));
    // Lists only the orders from 1 to 8 that the stage's family supports. findData gives -1 when
    // stage.order is not listed, which leaves no order selected.
    order->clear();
    for (int candidate = 1; candidate <= 8; ++candidate)
        if (SignalStage::hasOrder(stage.family, candidate))
            order->addItem(QString::number(candidate), candidate);
    order->setCurrentIndex(order->findData(stage.order));
    // Values are set while the gain box still has its earlier range; the setMinimum and setMaximum
    // calls at the end may then clamp the shown gain, and the loading flag keeps that change from
    // being pushed.
    frequency->setValue(stage.frequency);
    q->setValue(stage.q);
    gain->setValue(stage.gain);
    targetFrequency->setValue(stage.targetFrequency);
    targetQ->setValue(stage.targetQ);
    // The fields the stage's type uses, under its own names.
    const bool filter = stage.isFilter();
    const bool transform = stage.type == Stage::Type::LinkwitzTransform;
    const bool eq = stage.type == Stage::Type::PeakingEq;
    const bool room = stage.type == Stage::Type::RoomGain;
    for (QWidget *widget : std::initializer_list<QWidget *>{family, familyLabel, order, orderLabel})
        widget->setVisible(filter);
    for (QWidget *widget : std::initializer_list<QWidget *>{targetFrequency, targetFrequencyLabel,
                                                            targetQ, targetQLabel})
        widget->setVisible(transform);
    q->setVisible(transform || eq);
    qLabel->setVisible(transform || eq);
    gain->setVisible(eq || room);
    gainLabel->setVisible(eq || room);
    // Room gain is the type that falls through to "Corner:".
    frequencyLabel->setText(filter      ? tr("Frequency:")
                            : transform ? tr("Driver f0:")
                            : eq        ? tr("Centre:")
                                        : tr("Corner:"));
    qLabel->setText(transform ? tr("Driver Q0:") : tr("Q:"));
    gainLabel->setText(room ? tr("Largest gain:") : tr("Gain:"));
    // Room gain runs from 0 to maxRoomGain; every other type runs from -maxEqGain to maxEqGain.
    gain->setMinimum(room ? 0 : -SignalStage::maxEqGain);
    gain->setMaximum(room ? SignalStage::maxRoomGain : SignalStage::maxEqGain);
    loading = wasLoading;
}

// Reads every field, shown or hidden, into a new stage. Type and family come from combo indexes,
// and order comes from the item's data; with no current item the data is an invalid QVariant,
// whose toInt is 0.
SignalStage ChainDialog::stageFromEditor() const
{
    SignalStage stage;
    stage.type = SignalStage::Type(type->currentIndex());
    stage.family = Family(family->currentIndex());
    stage.order = order->currentData().toInt();
    stage.frequency = frequency->value();
    stage.q = q->value();
    stage.gain = gain->value();
    stage.targetFrequency = targetFrequency->value();
    stage.targetQ = targetQ->value();
    return stage;
}

void ChainDialog::familyChanged()
{
    if (loading)
        return;
    // The order kept where the new family has it, otherwise its most usual one.
    const Family chosen = Family(family->currentIndex());
    int wanted = order->currentData().toInt();
    if (!SignalStage::hasOrder(chosen, wanted))
        wanted = chosen == Family::Bessel ? 2 : 4;
    {
        // Blocked so that clearing and refilling the list does not call stageEdited midway; the
        // single call below pushes family and order as one step.
        const QSignalBlocker blocker(order);
        order->clear();
        for (int candidate = 1; candidate <= 8; ++candidate)
            if (SignalStage::hasOrder(chosen, candidate))
                order->addItem(QString::number(candidate), candidate);
        order->setCurrentIndex(order->findData(wanted));
    }
    stageEdited();
}

// Rebuilds the selected stage from the editor and clamps its gain to the type's range. If the
// stage still reports a problem, nothing is pushed.
void ChainDialog::stageEdited()
{
    if (loading)
        return;
    SignalChain chain = target.editedDesign().chain(kind);
    if (selected < 0 || selected >= int(chain.stages.size()))
        return;
    SignalStage stage = stageFromEditor();
    if (stage.type == Stage::Type::RoomGain)
        stage.gain = std::max(0.0, std::min(stage.gain, SignalStage::maxRoomGain));
    else if (stage.type == Stage::Type::PeakingEq)
        stage.gain =
            std::max(-SignalStage::maxEqGain, std::min(stage.gain, SignalStage::maxEqGain));
    if (stage.problem() != SignalStage::Problem::None)
        return;
    chain.stages[std::size_t(selected)] = stage;
    pushChain(chain, selected);
}

// Inserts a new stage after the selected one, or at the end when nothing is selected, and selects
// it. For example, with row 1 of three selected, the stage goes in at row 2. Nothing happens once
// the chain holds Design::maxStages stages.
void ChainDialog::addStage()
{
    SignalChain chain = target.editedDesign().chain(kind);
    if (int(chain.stages.size()) >= Design::maxStages)
        return;
    // A subsonic filter: the stage most designs start with.
    const int row = selected < 0 ? int(chain.stages.size()) : selected + 1;
    chain.stages.insert(chain.stages.begin() + row,
                        SignalStage::highPass(Family::Butterworth, 2, 20));
    pushChain(chain, row);
}

// The new selection is the same row, or the new last row: removing row 2 of three selects row 1,
// and removing the only stage selects -1.
void ChainDialog::removeStage()
{
    SignalChain chain = target.editedDesign().chain(kind);
    if (selected < 0 || selected >= int(chain.stages.size()))
        return;
    chain.stages.erase(chain.stages.begin() + selected);
    pushChain(chain, std::min(selected, int(chain.stages.size()) - 1));
}

// Swaps the selected stage with its neighbour and keeps the moved stage selected; moves past
// either end are ignored.
void ChainDialog::moveStage(int offset)
{
    SignalChain chain = target.editedDesign().chain(kind);
    const int to = selected + offset;
    if (selected < 0 || to < 0 || to >= int(chain.stages.size()))
        return;
    std::swap(chain.stages[std::size_t(selected)], chain.stages[std::size_t(to)]);
    pushChain(chain, to);
}

// selected is set before the push because the push's indexChanged triggers reload, which reads it.
// The explicit reload covers a chain equal to the design's, which ChainCommand::push skips without
// moving the index.
void ChainDialog::pushChain(const SignalChain &chain, int selectRow)
{
    selected = selectRow;
    ChainCommand::push(stack, target, kind, chain);
    reload();
}

// Reads all five wiring widgets into a copy of the design's wiring, so any field without a widget
// keeps its value. The explicit reload redraws the dialog even when WiringCommand::push pushes
// nothing.
void ChainDialog::wiringEdited()
{
    if (loading)
        return;
    Wiring wiring = target.editedDesign().wiring;
    wiring.seriesResistance = resistance->value();
    wiring.layout = Wiring::Layout(layout->currentIndex());
    wiring.seriesCount = seriesCount->value();
    wiring.coils = Wiring::Coils(coils->currentIndex());
    wiring.mounting = Wiring::Mounting(mounting->currentIndex());
    WiringCommand::push(stack, target, wiring);
    reload();
}
