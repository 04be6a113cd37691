/*
 * Two undo commands. KeptListCommand reads the document's kept list as its before state when it is
 * constructed, and each undo or redo sets a whole list. LoadKeptCommand records the target's
 * edited design, then copies the driver-level fields and the box of the kept kind, taking them
 * from the kept design on redo and from the record on undo, and brings that tab forward.
 */
#include "ui/keptcommands.h"

#include "project/designdocument.h"

#include <QCoreApplication>

KeptListCommand::KeptListCommand(DesignDocument &document, const QList<KeptDesign> &after,
                                 const QString &text)
    : document(document), before(document.kept()), after(after)
{
    setText(text);
}

void KeptListCommand::undo()
{
    document.setKept(before);
}

void KeptListCommand::redo()
{
    document.setKept(after);
}

LoadKeptCommand::LoadKeptCommand(CommandTarget &target, const KeptDesign &kept)
    : GenericCommand(target), kept(kept), before(target.editedDesign())
{
    setText(
        QCoreApplication::translate("LoadKeptCommand", "Load kept design \"%1\"").arg(kept.name));
}

void LoadKeptCommand::copyParts(const Design &from, Design &into, BoxKind kind)
{
    into.speaker = from.speaker;
    into.driverCount = from.driverCount;
    into.inputPower = from.inputPower;
    into.portVelocityLimit = from.portVelocityLimit;
    into.limitPowerByPortVelocity = from.limitPowerByPortVelocity;
    // The nested visits meet on the kept kind's box; the if constexpr assigns only when both boxes
    // have the same type, and the design's other boxes stay untouched.
    from.visit(kind, [&into, kind](const auto &box) {
        into.visit(kind, [&box](auto &own) {
            if constexpr (std::is_same_v<std::decay_t<decltype(own)>, std::decay_t<decltype(box)>>)
                own = box;
        });
    });
}

void LoadKeptCommand::undo()
{
    copyParts(before, design(), kept.kind);
    target.showDesign(kept.kind);
}

void LoadKeptCommand::redo()
{
    copyParts(kept.design, design(), kept.kind);
    target.showDesign(kept.kind);
}
