/*
 * Holds the design and the kept designs. Every kept-design change bumps a revision, emits
 * keptChanged and clears the saved flag.
 */
#include "project/designdocument.h"

DesignDocument::DesignDocument(QObject *parent) : QObject(parent) {}

void DesignDocument::setSaved(bool value)
{
    saved = value;
    // savedChanged is emitted on every call, even when the flag does not change.
    emit savedChanged(value);
}

void DesignDocument::setKept(const QList<KeptDesign> &kept)
{
    keptDesigns = kept;
    keptEdited();
}

void DesignDocument::insertKept(int index, const KeptDesign &design)
{
    // The index is clamped: −3 inserts at the front, and any index past the end appends.
    keptDesigns.insert(qBound(0, index, int(keptDesigns.size())), design);
    keptEdited();
}

void DesignDocument::removeKept(int index)
{
    // An index out of range is ignored: no signal is emitted and the saved flag stays.
    if (index < 0 || index >= keptDesigns.size())
        return;
    keptDesigns.removeAt(index);
    keptEdited();
}

void DesignDocument::replaceKept(int index, const KeptDesign &design)
{
    if (index < 0 || index >= keptDesigns.size())
        return;
    keptDesigns[index] = design;
    keptEdited();
}

void DesignDocument::keptEdited()
{
    // The revision is bumped before the signal, so slots that read keptRevision see the new count.
    ++revision;
    emit keptChanged();
    setSaved(false);
}
