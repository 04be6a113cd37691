#pragma once

#include "project/driverfinder.h"

#include <QAbstractTableModel>
#include <QCoreApplication>

#include <vector>

// The rows of a driver search as a table, one column per DriverFinder::Column, sorted by
// any of them. Volumes and port lengths in the shown unit system; a figure a box does not
// have (the tuning of a sealed box) is an empty cell.
class FindResultModel : public QAbstractTableModel
{
    Q_DECLARE_TR_FUNCTIONS(FindDialog)

public:
    explicit FindResultModel(QObject *parent = nullptr);

    void setRows(std::vector<DriverFinder::Row> rows);
    const DriverFinder::Row *rowAt(int row) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

private:
    std::vector<DriverFinder::Row> rows;
    int sortColumn = int(DriverFinder::Column::F3);
    Qt::SortOrder sortOrder = Qt::AscendingOrder;
};
