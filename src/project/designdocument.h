#pragma once

#include "project/design.h"
#include "project/keptdesign.h"

#include <QList>
#include <QObject>

// The design being edited, the designs kept for comparison, and whether they are saved.
// Edits go through design(); whoever made one says which part of the design it touched,
// and the document tells the views. The kept designs change through setKept() and its
// kin, which announce the change and clear the saved flag.
class DesignDocument : public QObject
{
    Q_OBJECT

public:
    explicit DesignDocument(QObject *parent = nullptr);

    const Design &design() const { return current; }
    Design &design() { return current; }

    const QList<KeptDesign> &kept() const { return keptDesigns; }
    // Replaces the kept designs; a loaded project's are set with the saved flag after.
    void setKept(const QList<KeptDesign> &kept);
    void insertKept(int index, const KeptDesign &design);
    void removeKept(int index);
    void replaceKept(int index, const KeptDesign &design);
    // Counts the changes of the kept designs: views that cache their curves compare it.
    quint64 keptRevision() const { return revision; }

    bool isSaved() const { return saved; }
    void setSaved(bool value);

signals:
    void savedChanged(bool saved);
    // The kept set, a name, a visibility: whatever the comparison shows.
    void keptChanged();

private:
    void keptEdited();

    Design current;
    QList<KeptDesign> keptDesigns;
    bool saved = true;
    quint64 revision = 0;
};
