/*
 * Undo commands that change the design through CommandTarget. Value commands receive their old and
 * new values through ValueCommand and supply only apply. FitPortCommand and FieldCommand instead
 * keep a copy of the whole box from before the change and restore it on undo. A FieldCommand
 * merges later edits of the same field while it is open, and closeTop ends that merging for the
 * stack's top command.
 */
#include "ui/commands.h"

#include "project/boxfield.h"
#include "project/design.h"

#include <QCoreApplication>
#include <QUndoStack>

void TypingStep::closeTop(const QUndoStack &stack)
{
    // The top command sits at index - 1; an index of 0 means no command has been applied, so
    // nothing is closed.
    if (stack.index() < 1)
        return;
    // The stack hands its commands out read-only; the step's open state is no part of
    // what it undoes or redoes.
    auto *top = const_cast<QUndoCommand *>(stack.command(stack.index() - 1));
    if (auto *step = dynamic_cast<TypingStep *>(top))
        step->close();
}

GenericCommand::GenericCommand(CommandTarget &target) : QUndoCommand(nullptr), target(target) {}

void GenericCommand::undo() {}

void GenericCommand::redo() {}

// The design is looked up on the target for each call, never stored.
Design &GenericCommand::design() const
{
    return target.editedDesign();
}

void NumberCommand::apply(const int &count)
{
    target.setDriverCount(count);
}

void InputPowerCommand::apply(const double &watts)
{
    target.setInputPower(watts);
}

PortLimitsCommand::PortLimitsCommand(CommandTarget &target, const PortLimits &oldValue,
                                     const PortLimits &newValue)
    : ValueCommand(target, oldValue, newValue)
{
    // The title follows the velocity when both parts change.
    setText(oldValue.velocity != newValue.velocity
                ? QCoreApplication::translate("PortLimitsCommand", "Change port velocity limit")
                : QCoreApplication::translate("PortLimitsCommand",
                                              "Change maximum power by port velocity"));
}

void PortLimitsCommand::push(QUndoStack &stack, CommandTarget &target, const PortLimits &limits)
{
    const Design &design = target.editedDesign();
    const PortLimits old{design.portVelocityLimit, design.limitPowerByPortVelocity};
    // Pushes when either the velocity or the power-limiting flag differs.
    if (limits.velocity != old.velocity || limits.limitsPower != old.limitsPower)
        stack.push(new PortLimitsCommand(target, old, limits));
}

void PortLimitsCommand::apply(const PortLimits &limits)
{
    design().portVelocityLimit = limits.velocity;
    design().limitPowerByPortVelocity = limits.limitsPower;
    // Only kinds marked vented are refreshed, because the port limits affect only those kinds.
    for (const BoxKindNames &names : boxKinds) {
        if (names.vented)
            target.refreshTab(names.kind);
    }
}

FitPortCommand::FitPortCommand(CommandTarget &target, BoxKind kind, const PortFit::Port &port)
    : GenericCommand(target), kind(kind), port(port),
      boxBefore(target.editedDesign().boxValue(kind))
{
    setText(QCoreApplication::translate("FitPortCommand", "Fit port"));
}

void FitPortCommand::redo()
{
    design().fitPort(kind, port);
    target.refreshTab(kind);
}

void FitPortCommand::undo()
{
    design().setBox(boxBefore);
    target.refreshTab(kind);
}

VendorCommand::VendorCommand(CommandTarget &target, const Speaker &oldSpeaker,
                             const QString &oldVendor, const QString &newVendor)
    : GenericCommand(target), oldSpeaker(oldSpeaker), oldVendor(oldVendor), newVendor(newVendor)
{}

void VendorCommand::undo()
{
    target.applyVendor(oldVendor, oldSpeaker);
}

void VendorCommand::redo()
{
    target.applyVendor(newVendor, Speaker());
}

void ModelCommand::apply(const QString &model)
{
    target.applyModel(model);
}

BuildCommand::BuildCommand(CommandTarget &target, BoxKind kind, int chamber,
                           const ChamberBuild &oldValue, const ChamberBuild &newValue)
    : ValueCommand(target, oldValue, newValue), kind(kind), chamber(chamber)
{
    setText(QCoreApplication::translate("BuildCommand", "Change how the box is built"));
}

void BuildCommand::apply(const ChamberBuild &value)
{
    design().setChamberBuild(kind, chamber, value);
    target.showTab(kind);
    target.refreshTab(kind);
}

CutoutCommand::CutoutCommand(CommandTarget &target, BoxKind kind, double oldValue, double newValue)
    : ValueCommand(target, oldValue, newValue), kind(kind)
{
    setText(QCoreApplication::translate("CutoutCommand", "Change driver cut-out"));
}

void CutoutCommand::apply(const double &diameter)
{
    design().speaker.setDia(diameter);
    target.showTab(kind);
    // The cut-out is a speaker value shared by every box kind, so every tab is refreshed, while
    // only this kind's tab is brought forward.
    for (const BoxKind each : allBoxKinds)
        target.refreshTab(each);
}

FieldCommand::FieldCommand(CommandTarget &target, BoxFieldId field, double oldValue,
                           double newValue)
    : GenericCommand(target), fieldId(field), oldValue(oldValue), newValue(newValue),
      boxBefore(target.editedDesign().boxValue(BoxField::of(field).kind))
{
    setText(QCoreApplication::translate("FieldCommand", "Change %1")
                .arg(QCoreApplication::translate("BoxField", BoxField::of(field).label)));
}

void FieldCommand::push(QUndoStack &stack, CommandTarget &target, BoxFieldId field, double value)
{
    const double old = BoxField::of(field).read(target.editedDesign());
    // Compares exactly, so retyping the same number adds no step.
    if (value != old)
        stack.push(new FieldCommand(target, field, old, value));
}

void FieldCommand::undo()
{
    design().setBox(boxBefore);
    target.showTab(BoxField::of(fieldId).kind);
    target.refreshTab(BoxField::of(fieldId).kind);
}

void FieldCommand::redo()
{
    apply(newValue);
}

int FieldCommand::id() const
{
    // Each field gets its own id, offset from firstId, so QUndoStack only tries to merge commands
    // for the same field.
    return firstId + int(fieldId);
}

// While this step is open, it takes the later command's value and keeps its own old value and box
// copy. If the typing returns to the old value, the step becomes obsolete and QUndoStack drops it.
bool FieldCommand::mergeWith(const QUndoCommand *other)
{
    const auto *next = dynamic_cast<const FieldCommand *>(other);
    if (!next || next->fieldId != fieldId || !isOpen())
        return false;
    newValue = next->newValue;
    setObsolete(newValue == oldValue);
    return true;
}

void FieldCommand::apply(double value)
{
    const BoxField &field = BoxField::of(fieldId);
    // The value first: bringing the tab forward refreshes it, and a refresh with the old
    // value would rewrite the field the user is typing in.
    field.apply(design(), value);
    target.showTab(field.kind);
    target.refreshTab(field.kind);
}

// Lets an alignment group several field changes: fields pushed between beginAlignmentMacro and
// endAlignmentMacro undo as one step.
AlignmentCommands::AlignmentCommands(QUndoStack &stack, CommandTarget &target)
    : stack(stack), target(target)
{}

void AlignmentCommands::beginAlignmentMacro(const QString &text)
{
    stack.beginMacro(text);
}

void AlignmentCommands::endAlignmentMacro()
{
    stack.endMacro();
}

// Pushes without comparing values, so the caller supplies the old value and decides what enters
// the group.
void AlignmentCommands::pushField(BoxFieldId field, double oldValue, double newValue)
{
    stack.push(new FieldCommand(target, field, oldValue, newValue));
}
