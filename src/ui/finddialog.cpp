/*
 * Builds the driver search dialog and runs its search off the GUI thread. Every setting widget
 * feeds scheduleSearch, which cancels the search under way and restarts a single-shot timer. When
 * the timer fires, startSearch reads the widgets into a Settings and runs the shared Search on the
 * dialog's one-thread pool. A watcher hands the result to showResult only if that search's cancel
 * flag is still the current one. showResult fills the model and the status line. A double-clicked
 * row emits driverChosen with the driver count its rows were sized for, taking the driver from the
 * entries list fixed when the dialog opened.
 */
#include "ui/finddialog.h"

#include "db/speakerdatabase.h"
#include "project/chartcontent.h"
#include "project/design.h"
#include "ui/findresultmodel.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFutureWatcher>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QSpinBox>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

using namespace DriverFinder;

namespace {

// How long the settings must rest before a new search starts, in milliseconds: typing a
// number starts one search, not one per digit.
constexpr int searchDelay = 150;

} // namespace

FindDialog::FindDialog(int driverCount, double power, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("findDriversDialog"));
    setWindowTitle(tr("Find drivers"));
    // With one thread, a newly started search waits in the pool's queue until the cancelled one
    // has returned, so two searches never run at once.
    pool.setMaxThreadCount(1);

    // Restarting a single-shot timer pushes its timeout back by the full interval, so a burst of
    // changes less than searchDelay apart leads to one startSearch.
    delay = new QTimer(this);
    delay->setSingleShot(true);
    delay->setInterval(searchDelay);
    connect(delay, &QTimer::timeout, this, &FindDialog::startSearch);

    auto *layout = new QVBoxLayout(this);
    auto *kinds = new QHBoxLayout;
    kinds->addWidget(new QLabel(tr("Boxes:"), this));
    // One check box per box kind, all checked at first. kindBoxes is indexed by the kind's number,
    // which settings() reads back in the same boxKinds order.
    for (const BoxKindNames &names : boxKinds) {
        auto *box = new QCheckBox(QCoreApplication::translate("QObject", names.label), this);
        box->setObjectName(QLatin1String("findKind_") + QLatin1String(names.cliName));
        box->setChecked(true);
        connect(box, &QCheckBox::toggled, this, &FindDialog::scheduleSearch);
        kindBoxes[std::size_t(names.kind)] = box;
        kinds->addWidget(box);
    }
    kinds->addSpacing(12);
    kinds->addWidget(new QLabel(tr("Drivers per box:"), this));
    driversSpin = new QSpinBox(this);
    driversSpin->setObjectName(QStringLiteral("findDriverCount"));
    driversSpin->setRange(1, Design::maxDriverCount);
    // The window's count is clamped into the spin box's range, so 0 shows as 1.
    driversSpin->setValue(qBound(1, driverCount, Design::maxDriverCount));
    connect(driversSpin, &QSpinBox::valueChanged, this, &FindDialog::scheduleSearch);
    kinds->addWidget(driversSpin);
    kinds->addStretch();
    layout->addLayout(kinds);

    auto *grid = new QGridLayout;
    using Measure = Units::Measure;
    const auto unit = [](Measure measure) { return Units::unit(measure); };
    // The cut-out in millimetres, as the driver editor takes it, or in inches.
    const bool metric = Units::current() == UnitSystem::Metric;
    // In metric the cut-out is shown in millimetres, 0.001 of the target's unit each, so the
    // initial 0.1 below shows as 100 mm and the range 0.001 to 10 as 1 to 10000 mm.
    const double cutoutPerShown = metric ? 0.001 : Units::factor(Measure::Cutout, Units::current());
    const QString cutoutUnit = metric ? QStringLiteral("mm") : unit(Measure::Cutout);
    const int cutoutDecimals = metric ? 0 : 2;
    // The order of these calls fixes the grid places: the nth target goes to row n/2, two to a
    // row. With eight targets, maxVolume and maxF3 fill row 0 and the cut-outs fill row 3.
    addTarget(grid, "findMaxVolume", tr("Largest net volume"), &Targets::maxVolume, 50, 0.01,
              100000, Units::decimals(Measure::Volume, 2), unit(Measure::Volume),
              Units::factor(Measure::Volume, Units::current()));
    addTarget(grid, "findMaxF3", tr("Highest F3"), &Targets::maxF3, 40, 1, 1000, 1,
              QStringLiteral("Hz"));
    addTarget(grid, "findMaxPortLength", tr("Longest port"), &Targets::maxPortLength, 40, 0.1,
              10000, Units::decimals(Measure::Length, 1), unit(Measure::Length),
              Units::factor(Measure::Length, Units::current()));
    addTarget(grid, "findMaxPortVelocity", tr("Port air velocity limit"), &Targets::maxPortVelocity,
              Design::defaultPortVelocityLimit, Design::minPortVelocityLimit,
              Design::maxPortVelocityLimit, 1, unit(Measure::Velocity),
              Units::factor(Measure::Velocity, Units::current()));
    addTarget(grid, "findMinSensitivity", tr("Lowest level at 1 W"), &Targets::minSensitivity, 85,
              0, 200, 1, QStringLiteral("dB"));
    addTarget(grid, "findMinMaxSpl", tr("Lowest maximum SPL"), &Targets::minMaxSpl, 100, 0, 200, 1,
              QStringLiteral("dB"));
    addTarget(grid, "findMinCutout", tr("Smallest cut-out diameter"), &Targets::minCutout, 0.1,
              0.001, 10, cutoutDecimals, cutoutUnit, cutoutPerShown);
    addTarget(grid, "findMaxCutout", tr("Largest cut-out diameter"), &Targets::maxCutout, 0.3,
              0.001, 10, cutoutDecimals, cutoutUnit, cutoutPerShown);

    // The levels are taken at one frequency, with the power each driver can take for the
    // maximum SPL; the port's air velocity at the power below.
    const int row = grid->rowCount();
    // rowCount is read after every target is placed, so these two rows go under the last target
    // row (rows 4 and 5 with eight targets).
    grid->addWidget(new QLabel(tr("Levels at"), this), row, 0);
    frequencySpin = new QDoubleSpinBox(this);
    frequencySpin->setObjectName(QStringLiteral("findFrequency"));
    frequencySpin->setRange(ChartContent::lowFrequency, ChartContent::highFrequency);
    frequencySpin->setDecimals(1);
    // The starting frequency is the one a default Settings holds.
    frequencySpin->setValue(Settings().frequency);
    frequencySpin->setSuffix(QStringLiteral(" Hz"));
    connect(frequencySpin, &QDoubleSpinBox::valueChanged, this, &FindDialog::scheduleSearch);
    grid->addWidget(frequencySpin, row, 1);
    grid->addWidget(new QLabel(tr("Port velocity at"), this), row + 1, 0);
    powerSpin = new QDoubleSpinBox(this);
    powerSpin->setObjectName(QStringLiteral("findPower"));
    powerSpin->setRange(0.01, 100000);
    powerSpin->setDecimals(2);
    // A window power of zero or below falls back to the default input power.
    powerSpin->setValue(power > 0 ? power : Design::defaultInputPower);
    powerSpin->setSuffix(QStringLiteral(" W"));
    connect(powerSpin, &QDoubleSpinBox::valueChanged, this, &FindDialog::scheduleSearch);
    grid->addWidget(powerSpin, row + 1, 1);
    layout->addLayout(grid);

    model = new FindResultModel(this);
    table = new QTableView(this);
    table->setObjectName(QStringLiteral("findResultTable"));
    table->setModel(model);
    table->setSortingEnabled(true);
    // This sort matches the model's own starting column and order, so the first result and the
    // header arrow agree.
    table->sortByColumn(int(Column::F3), Qt::AscendingOrder);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    table->setToolTip(tr("Double-click a row to load that driver and box into its tab"));
    connect(table, &QTableView::doubleClicked, this, &FindDialog::onRowActivated);
    layout->addWidget(table, 1);

    status = new QLabel(this);
    status->setObjectName(QStringLiteral("findStatus"));
    status->setWordWrap(true);
    layout->addWidget(status);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->setObjectName(QStringLiteral("findButtons"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(760, 560);

    // The database as it is now; the search keeps what it sized of it while open.
    entries = SpeakerDatabase::entries();
    // The list is captured by value in the accessor, so the worker thread never reads the dialog's
    // entries member. Row driver indices refer to positions in this same list.
    const QList<DatabaseEntry> list = entries;
    // The Search is held by shared pointer, and each task copies the pointer, so a task still
    // running keeps it alive.
    search = std::make_shared<Search>(
        Drivers{int(list.size()), [list](int i) { return list.at(i).speaker(); }});
    // The first search starts at once, without the delay.
    startSearch();
}

// Raising the cancel flag first lets waitForDone return once the search notices the flag, rather
// than after it would have finished.
FindDialog::~FindDialog()
{
    if (running)
        running->store(true);
    pool.waitForDone();
}

// Each target is a check box and a spin box, placed side by side. The spin box shows the target's
// value divided by metricPerShown and stays disabled until the box is checked. A value change
// schedules a search only while its target is checked, since an unchecked target does not enter
// the settings.
void FindDialog::addTarget(QGridLayout *grid, const char *name, const QString &label,
                           std::optional<double> Targets::*target, double initial, double minimum,
                           double maximum, int decimals, const QString &unit, double metricPerShown)
{
    auto *check = new QCheckBox(label, this);
    check->setObjectName(QLatin1String(name));
    auto *value = new QDoubleSpinBox(this);
    value->setObjectName(QLatin1String(name) + QLatin1String("Value"));
    // For example, with metricPerShown 0.001 a metric value of 0.3 shows as 300.
    const auto shown = [metricPerShown](double metric) { return metric / metricPerShown; };
    value->setDecimals(decimals);
    value->setRange(shown(minimum), shown(maximum));
    value->setValue(shown(initial));
    value->setSuffix(QLatin1Char(' ') + unit);
    value->setEnabled(false);
    connect(check, &QCheckBox::toggled, value, &QWidget::setEnabled);
    connect(check, &QCheckBox::toggled, this, &FindDialog::scheduleSearch);
    connect(value, &QDoubleSpinBox::valueChanged, this, [this, check] {
        if (check->isChecked())
            scheduleSearch();
    });
    // Two targets to a row.
    const int index = int(targets.size());
    grid->addWidget(check, index / 2, index % 2 * 2);
    grid->addWidget(value, index / 2, index % 2 * 2 + 1);
    // The position in targets is both the grid index used above and the order settings() reads
    // them in.
    targets.push_back({check, value, target, metricPerShown});
}

// Reads the widgets into a Settings on the GUI thread, since the worker must not touch widgets.
// kinds is cleared first, so it holds only the checked kinds. An unchecked target keeps the value
// a default Settings gives it. A checked one is converted back to its metric unit, for example 100
// mm × 0.001 = 0.1.
Settings FindDialog::settings() const
{
    Settings result;
    result.kinds.clear();
    for (const BoxKindNames &names : boxKinds) {
        if (kindBoxes[std::size_t(names.kind)]->isChecked())
            result.kinds.push_back(names.kind);
    }
    result.driverCount = driversSpin->value();
    result.frequency = frequencySpin->value();
    result.power = powerSpin->value();
    for (const TargetField &field : targets) {
        if (!field.check->isChecked())
            continue;
        const double value = field.value->value();
        result.targets.*field.target = value * field.metricPerShown;
    }
    return result;
}

// Resetting running also makes isSearching false while the timer waits. It makes the old search's
// finished handler see a flag that is no longer current, so that handler drops its result.
void FindDialog::scheduleSearch()
{
    // Cancelled at once, so that no stale result shows meanwhile.
    if (running)
        running->store(true);
    running.reset();
    status->setText(tr("Searching…"));
    delay->start();
}

// Each search gets its own cancel flag, and the one before is raised. The task captures copies of
// the Search pointer, the settings and the flag, so later edits to the widgets cannot reach it.
// The driver count is captured too, so resultDriverCount matches the rows even if the spin box has
// changed since.
void FindDialog::startSearch()
{
    if (running)
        running->store(true);
    auto cancel = std::make_shared<std::atomic<bool>>(false);
    running = cancel;
    status->setText(tr("Searching %n drivers…", nullptr, int(entries.size())));
    const std::shared_ptr<Search> shared = search;
    const Settings asked = settings();
    auto *watcher = new QFutureWatcher<Result>(this);
    const int count = asked.driverCount;
    connect(watcher, &QFutureWatcher<Result>::finished, this, [this, watcher, cancel, count] {
        // Deleted on every path, including a superseded search, so watchers do not pile up.
        watcher->deleteLater();
        if (cancel != running)
            return; // a later search replaced it
        running.reset();
        const Result result = watcher->result();
        // A cancelled result is not shown, but running is cleared either way, so isSearching turns
        // false.
        if (!result.cancelled) {
            resultDriverCount = count;
            showResult(result);
        }
    });
    watcher->setFuture(QtConcurrent::run(
        &pool, [shared, asked, cancel] { return shared->run(asked, cancel.get()); }));
}

// Gives an empty string for a value outside the listed reasons.
QString FindDialog::reasonText(Reason reason)
{
    switch (reason) {
    case Reason::Kept:
        return tr("kept");
    case Reason::Incomplete:
        return tr("incomplete");
    case Reason::NoAlignment:
        return tr("no alignment");
    case Reason::Size:
        return tr("cut-out diameter");
    case Reason::Volume:
        return tr("net volume");
    case Reason::F3:
        return tr("F3");
    case Reason::PortLength:
        return tr("port length");
    case Reason::PortVelocity:
        return tr("port air velocity");
    case Reason::Sensitivity:
        return tr("level at 1 W");
    case Reason::MaxSpl:
        return tr("maximum SPL");
    }
    return QString();
}

// Lists each reason from Incomplete upward whose count is above zero. For example, counts of 12
// for volume and 3 for F3 give "Left out: net volume: 12, F3: 3.".
void FindDialog::showResult(const Result &result)
{
    model->setRows(result.rows);
    QStringList out;
    const QLocale locale;
    for (int i = int(Reason::Incomplete); i < reasonCount; ++i) {
        if (result.counts[std::size_t(i)] > 0)
            out << tr("%1: %2").arg(reasonText(Reason(i)),
                                    locale.toString(result.counts[std::size_t(i)]));
    }
    QString text;
    // An empty database is reported before the no-rows case, since then no target took anything
    // out.
    if (entries.isEmpty()) {
        text = tr("The database holds no driver.");
    } else if (result.rows.empty()) {
        // With no reason to name, the plain message is used.
        const std::optional<Reason> most = result.mostRemoving();
        text = most ? tr("No driver meets every target; the %1 target took out the most (%2).")
                          .arg(reasonText(*most), locale.toString(result.count(*most)))
                    : tr("No driver meets every target.");
    } else {
        text = tr("%n driver and box pair(s) meet every target.", nullptr, int(result.rows.size()));
    }
    if (!out.isEmpty())
        text += QLatin1Char(' ') + tr("Left out: %1.").arg(out.join(QLatin1String(", ")));
    status->setText(text);
    table->resizeColumnsToContents();
}

// The view row is a position in the model's own sorted rows, so rowAt maps it to the Row shown
// there. The driver index is checked against entries before use. The count emitted is the one the
// shown rows were sized for, not the spin box's current value.
void FindDialog::onRowActivated(const QModelIndex &index)
{
    const Row *row = model->rowAt(index.row());
    if (!row || row->driver < 0 || row->driver >= entries.size())
        return;
    emit driverChosen(entries.at(row->driver).speaker(), int(row->kind), resultDriverCount);
}
