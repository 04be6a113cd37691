#pragma once

#include "project/design.h"
#include "project/keptdesign.h"
#include "ui/commands.h"

#include <QList>
#include <QUndoCommand>

class DesignDocument;

// A change of the kept designs (one kept, removed, renamed, shown or hidden): the list
// before and after. A kept design is a small value, and at most KeptDesign::maxCount of
// them are kept, so the two copies cost little and undo restores exactly what was there.
class KeptListCommand : public QUndoCommand
{
public:
    KeptListCommand(DesignDocument &document, const QList<KeptDesign> &after, const QString &text);

    void undo() override;
    void redo() override;

private:
    DesignDocument &document;
    const QList<KeptDesign> before;
    const QList<KeptDesign> after;
};

// A kept design loaded back into its tab: its driver, driver count, input power and port
// limits become the design's, its box that of its kind, and its tab comes forward. Undo
// puts the design back as it was.
class LoadKeptCommand : public GenericCommand
{
public:
    LoadKeptCommand(CommandTarget &target, const KeptDesign &kept);

    void undo() override;
    void redo() override;

private:
    // The parts of a design that a kept design carries, from one design into another.
    static void copyParts(const Design &from, Design &into, BoxKind kind);

    const KeptDesign kept;
    const Design before;
};
