/*
 * Serves the search's rows to the table and keeps them sorted itself. sort records the column and
 * order and reorders the rows in place. setRows applies the recorded column and order to each new
 * result, so a fresh search keeps the sort the user chose. data formats numbers in the locale,
 * converting volume and port length to the shown units and leaving a missing figure as an empty
 * cell.
 */
#include "ui/findresultmodel.h"

#include "model/unitsystem.h"

#include <QLocale>

using namespace DriverFinder;

FindResultModel::FindResultModel(QObject *parent) : QAbstractTableModel(parent) {}

// A model reset is used because the whole row set changes. Sorting happens inside the reset, so
// the view never sees the unsorted order.
void FindResultModel::setRows(std::vector<Row> newRows)
{
    beginResetModel();
    rows = std::move(newRows);
    sortRows(rows, Column(sortColumn), sortOrder == Qt::AscendingOrder);
    endResetModel();
}

// Returns null outside the row range, and every caller checks for it.
const Row *FindResultModel::rowAt(int row) const
{
    return row >= 0 && std::size_t(row) < rows.size() ? &rows[std::size_t(row)] : nullptr;
}

int FindResultModel::rowCount(const QModelIndex &parent) const
{
    // A flat table: any valid parent has no children.
    return parent.isValid() ? 0 : int(rows.size());
}

int FindResultModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : DriverFinder::columnCount;
}

QVariant FindResultModel::data(const QModelIndex &index, int role) const
{
    const Row *row = rowAt(index.row());
    // Only display text and alignment are served; every other role gets an invalid value.
    if (!row || (role != Qt::DisplayRole && role != Qt::TextAlignmentRole))
        return QVariant();
    const Column column = Column(index.column());
    // This relies on Volume and every column after it being numeric: those are right-aligned, and
    // the text columns before them are left-aligned.
    if (role == Qt::TextAlignmentRole)
        return int(column >= Column::Volume ? Qt::AlignRight | Qt::AlignVCenter
                                            : Qt::AlignLeft | Qt::AlignVCenter);
    const QLocale locale;
    // An empty optional gives an invalid QVariant, which the view draws as an empty cell. A value
    // of 12.345 with one decimal shows as "12.3" in the locale's form.
    const auto number = [&locale](const std::optional<double> &value, int decimals) {
        return value ? QVariant(locale.toString(*value, 'f', decimals)) : QVariant();
    };
    using Measure = Units::Measure;
    switch (column) {
    case Column::Vendor:
        return row->vendor;
    case Column::Model:
        return row->model;
    case Column::Box:
        return QCoreApplication::translate("QObject", namesOf(row->kind).label);
    case Column::Volume:
        return number(Units::toShown(Measure::Volume, row->volume),
                      Units::decimals(Measure::Volume, 2));
    case Column::F3:
        return number(row->f3, 1);
    case Column::Fb:
        return number(row->fb, 2);
    // The port length is converted only when present, so a box without a port keeps an empty cell.
    case Column::PortLength:
        return number(row->portLength
                          ? std::optional<double>(Units::toShown(Measure::Length, *row->portLength))
                          : std::nullopt,
                      Units::decimals(Measure::Length, 1));
    case Column::Sensitivity:
        return number(row->sensitivity, 1);
    case Column::MaxSpl:
        return number(row->maxSpl, 1);
    }
    return QVariant();
}

QVariant FindResultModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers, other roles and out-of-range sections go to the base class.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= DriverFinder::columnCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    using Measure = Units::Measure;
    switch (Column(section)) {
    case Column::Vendor:
        return tr("Vendor");
    case Column::Model:
        return tr("Model");
    case Column::Box:
        return tr("Box");
    case Column::Volume:
        return tr("Volume (%1)").arg(Units::unit(Measure::Volume));
    case Column::F3:
        return tr("F3 (Hz)");
    case Column::Fb:
        return tr("Fb (Hz)");
    case Column::PortLength:
        return tr("Port (%1)").arg(Units::unit(Measure::Length));
    case Column::Sensitivity:
        return tr("1 W (dB)");
    case Column::MaxSpl:
        return tr("Max SPL (dB)");
    }
    return QVariant();
}

// An out-of-range column is ignored and the recorded sort kept. The rows are reordered inside a
// layout change rather than reset, since the set itself stays the same.
void FindResultModel::sort(int column, Qt::SortOrder order)
{
    if (column < 0 || column >= DriverFinder::columnCount)
        return;
    sortColumn = column;
    sortOrder = order;
    emit layoutAboutToBeChanged();
    sortRows(rows, Column(column), order == Qt::AscendingOrder);
    emit layoutChanged();
}
