#pragma once

#include "project/keptdesign.h"

#include <QList>
#include <QWidget>

class QListWidget;
class QListWidgetItem;
class QPushButton;

// The comparison list: one row per kept design with its colour and line, a check box that
// shows or hides its curves and its name, which a double click or F2 edits. Below, the
// buttons that load the selected design back into its tab and remove it. The list only
// asks: the window's commands make the change and show the list again.
class KeptList : public QWidget
{
    Q_OBJECT

public:
    explicit KeptList(QWidget *parent = nullptr);

    // Shows the kept designs, keeping the selected row where it can.
    void show(const QList<KeptDesign> &kept);
    QListWidget *list() const { return rows; }
    int selectedIndex() const;

signals:
    void renameRequested(int index, const QString &name);
    void visibilityRequested(int index, bool visible);
    void loadRequested(int index);
    void removeRequested(int index);

private:
    void itemChanged(QListWidgetItem *item);
    void updateButtons();

    QListWidget *rows;
    QPushButton *loadButton;
    QPushButton *removeButton;
    QList<KeptDesign> shown;
};
