#pragma once

#include "model/speaker.h"

#include <QAbstractListModel>
#include <QList>

// A read-only list of drivers, in the order given: "vendor - model" for display, the
// record itself under Qt::UserRole.
class SpeakerListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit SpeakerListModel(const QList<Speaker> &speakers, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    QList<Speaker> speakers;
};
