#include "ui/speakerlistmodel.h"

SpeakerListModel::SpeakerListModel(const QList<Speaker> &speakers, QObject *parent)
    : QAbstractListModel(parent), speakers(speakers)
{}

int SpeakerListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(speakers.size());
}

QVariant SpeakerListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.parent().isValid() || index.row() < 0 ||
        index.row() >= speakers.size())
        return QVariant();
    const Speaker &speaker = speakers.at(index.row());
    if (role == Qt::DisplayRole)
        return speaker.getVendor() + QLatin1String(" - ") + speaker.getModel();
    if (role == Qt::UserRole)
        return QVariant::fromValue(speaker);
    return QVariant();
}
