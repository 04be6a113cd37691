#pragma once

#include "db/databaseentry.h"
#include "model/unitsystem.h"
#include "project/driverfinder.h"

#include <QDialog>
#include <QList>
#include <QThreadPool>

#include <array>
#include <atomic>
#include <memory>
#include <optional>
#include <vector>

class FindResultModel;
class QCheckBox;
class QDoubleSpinBox;
class QLabel;
class QSpinBox;
class QTableView;
class QTimer;

// "Find drivers": the kinds of box to try, the driver count and the targets, and the
// drivers of the database that meet them, in a table sorted by any column. The search
// runs off the GUI thread and starts again, the one under way cancelled, whenever a
// setting changes; only the targets changing reuses the boxes already sized.
// Double-clicking a row asks for that driver and box in the window.
class FindDialog : public QDialog
{
    Q_OBJECT

public:
    // The driver count and the power start as the window's.
    FindDialog(int driverCount, double power, QWidget *parent = nullptr);
    ~FindDialog() override;

    // The reason in a few words, for the status line.
    static QString reasonText(DriverFinder::Reason reason);
    // Whether a search is under way.
    bool isSearching() const { return running != nullptr; }

signals:
    // kind: a BoxKind's number.
    void driverChosen(Speaker speaker, int kind, int driverCount);

private:
    struct TargetField
    {
        QCheckBox *check;
        QDoubleSpinBox *value;
        std::optional<double> DriverFinder::Targets::*target;
        // How many of the target's metric unit one unit of the field is.
        double metricPerShown;
    };

    void addTarget(class QGridLayout *grid, const char *name, const QString &label,
                   std::optional<double> DriverFinder::Targets::*target, double initial,
                   double minimum, double maximum, int decimals, const QString &unit,
                   double metricPerShown = 1.0);
    DriverFinder::Settings settings() const;
    void scheduleSearch();
    void startSearch();
    void showResult(const DriverFinder::Result &result);
    void onRowActivated(const QModelIndex &index);

    std::array<QCheckBox *, boxKindCount> kindBoxes{};
    std::vector<TargetField> targets;
    QSpinBox *driversSpin = nullptr;
    QDoubleSpinBox *frequencySpin = nullptr;
    QDoubleSpinBox *powerSpin = nullptr;
    QTableView *table = nullptr;
    FindResultModel *model = nullptr;
    QLabel *status = nullptr;
    QTimer *delay = nullptr;
    // The driver count the rows on show were sized for.
    int resultDriverCount = 1;

    QList<DatabaseEntry> entries;
    std::shared_ptr<DriverFinder::Search> search;
    // The cancel flag of the search under way; null when none is.
    std::shared_ptr<std::atomic<bool>> running;
    // One thread for the search as a whole, which spreads its own work over the global
    // pool; a cancelled search ends there before the next one starts.
    QThreadPool pool;
};
