/*
 * Serves the given drivers as a flat, read-only list. data() builds the display text on each call
 * and hands out the whole record under Qt::UserRole.
 */
#include "ui/speakerlistmodel.h"

#include "ui/numberspinbox.h"
#include "ui/speakerparameter.h"

SpeakerListModel::SpeakerListModel(const QList<Speaker> &speakers, QObject *parent)
    : QAbstractListModel(parent), speakers(speakers)
{}

SpeakerListModel::SpeakerListModel(const QList<Speaker> &speakers, const QString &attribute,
                                   QObject *parent)
    : QAbstractListModel(parent), speakers(speakers), attribute(attribute)
{}

int SpeakerListModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: any valid parent has no children.
    return parent.isValid() ? 0 : int(speakers.size());
}

QVariant SpeakerListModel::data(const QModelIndex &index, int role) const
{
    // Out-of-range or child indexes yield an empty QVariant and never read past the list.
    if (!index.isValid() || index.parent().isValid() || index.row() < 0 ||
        index.row() >= speakers.size())
        return QVariant();
    const Speaker &speaker = speakers.at(index.row());
    if (role == Qt::DisplayRole) {
        const QString title = speaker.getVendor() + QLatin1String(" - ") + speaker.getModel();
        if (attribute.isEmpty())
            return title;
        // With attribute "qts", a row reads vendor - model followed by the parameter's name and
        // value, such as "(Qts 0.38)".
        return QStringLiteral("%1 (%2 %3)")
            .arg(title, SpeakerParameter::of(attribute).name,
                 NumberText::format(speaker.number(attribute)));
    }
    if (role == Qt::UserRole)
        return QVariant::fromValue(speaker);
    return QVariant();
}
