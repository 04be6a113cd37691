/*
 * Builds the passive radiator tab and keeps its computed parts in step with the design. createPage
 * lays out a grid of parameter boxes from pageFields, a row with a radiator choice and two
 * read-only frequency fields, a hidden warning label and a plot area. PassivePanel then finds
 * those widgets by object name, so createPage must have built the tab it is given. Picking a
 * shipped radiator pushes one field command per changed parameter inside a single undo macro. show
 * refreshes the frequencies and warnings from a design and resets the choice.
 */
#include "ui/passivepanel.h"

#include "project/boxfield.h"
#include "project/design.h"
#include "project/radiatorcheck.h"
#include "ui/commands.h"
#include "ui/numberspinbox.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QSpinBox>
#include <QTabWidget>
#include <QUndoStack>
#include <QVBoxLayout>

#include <cmath>

namespace {

// The fields in the order of the page's grid, three to a row, with their short labels.
struct PageField
{
    // Selects the BoxField whose type decides between a whole-number and a real-number box.
    BoxFieldId id;
    // Object name of the box; passiveWidgetName looks it up by id, and the unit label gets this
    // name plus "Unit".
    const char *name;
    // Marked with QT_TRANSLATE_NOOP only, and translated in the "MainWindow" context when the
    // label is made.
    const char *label;
};

// Entry i goes to row i/3 and grid column (i%3)*3, so these twelve entries fill four rows of
// three.
const PageField pageFields[] = {
    {BoxFieldId::PassiveVolume, "passiveVolumeDoubleSpinBox",
     QT_TRANSLATE_NOOP("MainWindow", "Volume")},
    {BoxFieldId::PassiveResFreq, "passiveResonanceDoubleSpinBox",
     QT_TRANSLATE_NOOP("MainWindow", "Tuning")},
    {BoxFieldId::PassiveQl, "passiveQualityLossFactorSpinBox",
     QT_TRANSLATE_NOOP("MainWindow", "QL")},
    {BoxFieldId::PassiveRadiatorCount, "passiveRadiatorCountSpinBox",
     QT_TRANSLATE_NOOP("MainWindow", "Radiators")},
    {BoxFieldId::PassiveSd, "passiveSdDoubleSpinBox", QT_TRANSLATE_NOOP("MainWindow", "Sd")},
    {BoxFieldId::PassiveVas, "passiveVasDoubleSpinBox", QT_TRANSLATE_NOOP("MainWindow", "Vas")},
    {BoxFieldId::PassiveMms, "passiveMmsDoubleSpinBox", QT_TRANSLATE_NOOP("MainWindow", "Mms")},
    {BoxFieldId::PassiveQms, "passiveQmsDoubleSpinBox", QT_TRANSLATE_NOOP("MainWindow", "Qms")},
    {BoxFieldId::PassiveXmax, "passiveXmaxDoubleSpinBox", QT_TRANSLATE_NOOP("MainWindow", "Xmax")},
    {BoxFieldId::PassiveCutout, "passiveCutoutDoubleSpinBox",
     QT_TRANSLATE_NOOP("MainWindow", "Cut-out")},
    {BoxFieldId::PassiveAddedMass, "passiveAddedMassDoubleSpinBox",
     QT_TRANSLATE_NOOP("MainWindow", "Added mass")},
    {BoxFieldId::PassiveAddedMassLimit, "passiveAddedMassLimitDoubleSpinBox",
     QT_TRANSLATE_NOOP("MainWindow", "Mass limit")},
};

QString hertz(double value)
{
    // Non-finite or non-positive values give an empty field rather than "nan" or "0.00"; otherwise
    // two decimals in the default locale, so 31.456 shows as 31.46 with the locale's decimal
    // separator.
    return std::isfinite(value) && value > 0 ? QLocale().toString(value, 'f', 2) : QString();
}

QLineEdit *computedField(QWidget *page, const char *name)
{
    auto *field = new QLineEdit(page);
    field->setObjectName(QLatin1String(name));
    field->setReadOnly(true);
    // Painting the base with the window colour, in the active and inactive groups, makes the field
    // look like the page rather than an input.
    QPalette palette = field->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, QPalette::Base, palette.color(group, QPalette::Window));
    field->setPalette(palette);
    // Width is capped at twice the advance of "00000.00".
    field->setMaximumWidth(field->fontMetrics().horizontalAdvance(QLatin1String("00000.00")) * 2);
    return field;
}

} // namespace

const char *passiveWidgetName(BoxFieldId id)
{
    // Linear search; an id that is not on this page gives nullptr.
    for (const PageField &field : pageFields) {
        if (field.id == id)
            return field.name;
    }
    return nullptr;
}

QWidget *PassivePanel::createPage(QTabWidget *tabs)
{
    auto *page = new QWidget(tabs);
    page->setObjectName(QStringLiteral("passiveTab"));
    auto *column = new QVBoxLayout(page);
    auto *grid = new QGridLayout;
    int index = 0;
    for (const PageField &entry : pageFields) {
        const BoxField &field = BoxField::of(entry.id);
        const int row = index / 3;
        // Each field takes three columns (label, box, unit): Sd, entry 4, lands on row 1, columns
        // 3 to 5.
        const int at = (index % 3) * 3;
        ++index;
        QWidget *widget = nullptr;
        // Whole fields get a plain QSpinBox, so only the real-valued fields get NumberSpinBox's
        // locale-tolerant reading.
        if (field.type == BoxField::Type::Whole)
            widget = new QSpinBox(page);
        else
            widget = new NumberSpinBox(page);
        widget->setObjectName(QLatin1String(entry.name));
        auto *label = new QLabel(QCoreApplication::translate("MainWindow", entry.label), page);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setBuddy(widget);
        // Left empty here and found later by its object name.
        auto *unit = new QLabel(page);
        unit->setObjectName(QLatin1String(entry.name) + QLatin1String("Unit"));
        grid->addWidget(label, row, at);
        grid->addWidget(widget, row, at + 1);
        grid->addWidget(unit, row, at + 2);
    }
    column->addLayout(grid);

    auto *computed = new QHBoxLayout;
    // The object names given to this row are the ones the PassivePanel constructor looks up.
    auto *pick = new QComboBox(page);
    pick->setObjectName(QStringLiteral("passiveRadiatorComboBox"));
    auto *pickLabel = new QLabel(QCoreApplication::translate("MainWindow", "Radiator:"), page);
    pickLabel->setBuddy(pick);
    computed->addWidget(pickLabel);
    computed->addWidget(pick, 1);
    const struct
    {
        const char *name;
        const char *label;
    } values[] = {{"passiveTuningLineEdit", QT_TRANSLATE_NOOP("MainWindow", "Fb")},
                  {"passiveNotchLineEdit", QT_TRANSLATE_NOOP("MainWindow", "Fs with mass")}};
    for (const auto &value : values) {
        QLineEdit *field = computedField(page, value.name);
        auto *label = new QLabel(QCoreApplication::translate("MainWindow", value.label), page);
        label->setBuddy(field);
        computed->addWidget(label);
        computed->addWidget(field);
        computed->addWidget(new QLabel(QStringLiteral("Hz"), page));
    }
    column->addLayout(computed);
    auto *warning = new QLabel(page);
    warning->setObjectName(QStringLiteral("passiveWarningLabel"));
    warning->setWordWrap(true);
    // Stays hidden until show has at least one warning.
    warning->hide();
    column->addWidget(warning);
    auto *plot = new QWidget(page);
    plot->setObjectName(QStringLiteral("passivePlotWidget"));
    plot->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The stretch of 1 gives the plot area the height left over by the rows above.
    column->addWidget(plot, 1);
    tabs->addTab(page, QCoreApplication::translate("MainWindow", "Passive radiator"));
    return page;
}

PassivePanel::PassivePanel(QWidget *tab, QUndoStack &stack, CommandTarget &target, QObject *parent)
    : QObject(parent), stack(stack), target(target), shipped(RadiatorList::installed())
{
    // These pointers are used below without a check, so the tab must hold the widgets that
    // createPage made.
    choice = tab->findChild<QComboBox *>(QStringLiteral("passiveRadiatorComboBox"));
    tuning = tab->findChild<QLineEdit *>(QStringLiteral("passiveTuningLineEdit"));
    notch = tab->findChild<QLineEdit *>(QStringLiteral("passiveNotchLineEdit"));
    warning = tab->findChild<QLabel *>(QStringLiteral("passiveWarningLabel"));
    // Item 0 means no shipped radiator, so combo index i stands for shipped entry i - 1.
    choice->addItem(QCoreApplication::translate("MainWindow", "As typed"));
    for (const RadiatorList::Entry &entry : std::as_const(shipped))
        choice->addItem(entry.vendor + QLatin1Char(' ') + entry.model);
    const QString help = QCoreApplication::translate(
        "MainWindow", "Gives the radiators the published parameters of a shipped radiator; "
                      "the added mass follows the tuning.");
    choice->setToolTip(help);
    choice->setStatusTip(help);
    tuning->setToolTip(QCoreApplication::translate(
        "MainWindow", "The tuning the radiators' mass and both compliances give; read only."));
    tuning->setStatusTip(tuning->toolTip());
    notch->setToolTip(QCoreApplication::translate(
        "MainWindow", "The radiators' free-air resonance with their added mass: the output has "
                      "a deep null there; read only."));
    notch->setStatusTip(notch->toolTip());
    // activated is emitted only for a choice made by the user, so show's setCurrentIndex(0) does
    // not call radiatorChosen.
    connect(choice, &QComboBox::activated, this, &PassivePanel::radiatorChosen);
}

void PassivePanel::radiatorChosen(int index)
{
    // Index 0 ("As typed") and anything past the list change nothing.
    if (index < 1 || index > shipped.size())
        return;
    const PassiveRadiator &picked = shipped.at(index - 1).radiator;
    const PassiveRadiator &now = target.editedDesign().passiveRadiatorBox.getRadiator();
    // Only these seven parameters come from the shipped radiator; volume, tuning, QL, radiator
    // count and added mass keep their values.
    const struct
    {
        BoxFieldId id;
        double value;
        double current;
    } edits[] = {
        {BoxFieldId::PassiveSd, picked.getSd(), now.getSd()},
        {BoxFieldId::PassiveVas, picked.getVas(), now.getVas()},
        {BoxFieldId::PassiveMms, picked.getMms(), now.getMms()},
        {BoxFieldId::PassiveQms, picked.getQms(), now.getQms()},
        {BoxFieldId::PassiveXmax, picked.getXmax(), now.getXmax()},
        {BoxFieldId::PassiveCutout, picked.getCutout(), now.getCutout()},
        {BoxFieldId::PassiveAddedMassLimit, picked.getAddedMassLimit(), now.getAddedMassLimit()},
    };
    // The macro turns all pushes into one undo step, named after the picked item's text.
    stack.beginMacro(QObject::tr("choosing passive radiator %1").arg(choice->itemText(index)));
    for (const auto &edit : edits) {
        // Exact comparison: only differing values are pushed, so picking the radiator already in
        // use leaves an empty macro.
        if (edit.value != edit.current)
            FieldCommand::push(stack, target, edit.id, edit.value);
    }
    stack.endMacro();
}

QStringList PassivePanel::warningsOf(const Design &design)
{
    QStringList lines;
    // Each flag of the check adds one line, always in this order.
    const RadiatorCheck check = RadiatorCheck::of(design);
    if (check.addedNegative)
        lines << QCoreApplication::translate(
            "MainWindow", "The radiators are too heavy for this tuning already: the added mass "
                          "is negative. Choose a lower tuning, a smaller box or more radiators.");
    if (check.addedAboveLimit)
        lines << QCoreApplication::translate(
            "MainWindow", "The added mass is above the limit set for these radiators.");
    if (check.displacementShort)
        lines << QCoreApplication::translate(
            "MainWindow", "The radiators displace less at their Xmax (N·Sd·Xmax) than the "
                          "drivers do: they will reach their limit first.");
    // Input power gets four significant digits and the limit three: a limit of 37.26 W shows as
    // 37.3.
    if (check.excursionExceeded)
        lines << QCoreApplication::translate(
                     "MainWindow", "At %1 W the radiators pass their Xmax above Fb/2; they stay "
                                   "within it up to %2 W.")
                     .arg(QLocale().toString(design.inputPower, 'g', 4),
                          QLocale().toString(check.excursionLimitPower, 'g', 3));
    return lines;
}

void PassivePanel::show(const Design &design)
{
    const PassiveRadiatorBox &box = design.passiveRadiatorBox;
    // Both frequencies come from the box and are blank when they are not positive and finite.
    tuning->setText(hertz(box.tuning()));
    notch->setText(hertz(box.notch()));
    const QStringList lines = warningsOf(design);
    // The lines are shown one per row, and the label is hidden when there are none.
    warning->setText(lines.join(QLatin1Char('\n')));
    warning->setVisible(!lines.isEmpty());
    // Resets the choice to "As typed" on every refresh, whatever was picked before.
    choice->setCurrentIndex(0);
}
