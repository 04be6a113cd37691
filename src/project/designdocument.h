#pragma once

#include "project/design.h"

#include <QObject>

// The design being edited and whether it is saved. Edits go through design(); whoever
// made one says which part of the design it touched, and the document tells the views.
class DesignDocument : public QObject
{
    Q_OBJECT

public:
    explicit DesignDocument(QObject *parent = nullptr);

    const Design &design() const { return current; }
    Design &design() { return current; }

    bool isSaved() const { return saved; }
    void setSaved(bool value);

signals:
    void savedChanged(bool saved);

private:
    Design current;
    bool saved = true;
};
