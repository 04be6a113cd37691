#pragma once

#include "model/speaker.h"

#include <QDialog>
#include <QList>

class QDialogButtonBox;
class QLabel;
class QListView;
class SpeakerListModel;

// Shows the drivers a search found and lets the user pick one with OK.
class ListDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ListDialog(const QList<Speaker> &speakers, QWidget *parent = nullptr);
    // The drivers a search of attribute found, sorted by its value (then by vendor and
    // model), each row showing the value.
    ListDialog(const QList<Speaker> &speakers, const QString &attribute, QWidget *parent = nullptr);

signals:
    // The chosen row's text and driver; an empty title and a default (invalid) driver
    // when no row was chosen.
    void speakerItemSelected(QString title, Speaker speaker);
    void speakerItemCancelled();

private slots:
    void onAccepted();
    void onRejected();

private:
    void build();

    QLabel *listDialogLabel;
    QListView *listDialogListView;
    QDialogButtonBox *listDialogButtonBox;
    SpeakerListModel *model;
};
