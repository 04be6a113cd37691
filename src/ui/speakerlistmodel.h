#pragma once

#include "model/speaker.h"

#include <QAbstractListModel>
#include <QList>

// A read-only list of drivers, in the order given: "vendor - model" for display, followed
// by the value of the parameter searched for when there is one ("ACME - W10 (Fs 32.5)"),
// and the record itself under Qt::UserRole.
class SpeakerListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit SpeakerListModel(const QList<Speaker> &speakers, QObject *parent = nullptr);
    // attribute names the "speaker" attribute whose value each row shows.
    SpeakerListModel(const QList<Speaker> &speakers, const QString &attribute,
                     QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    QList<Speaker> speakers;
    QString attribute;
};
