#pragma once

#include "model/alignmenttarget.h"
#include "model/boxkind.h"
#include "model/boxref.h"
#include "model/chamberbuild.h"
#include "model/portfit.h"
#include "model/speaker.h"
#include "project/boxfield.h"

#include <QString>
#include <QUndoCommand>

struct Design;
class QUndoStack;

// What the undo commands act on: the design, and the window's operations that show a
// change of it. The window implements it and outlives every command on its stack.
class CommandTarget
{
public:
    virtual Design &editedDesign() = 0;
    // Shows the design's box of this kind in its tab and redraws the tab's curve.
    virtual void refreshTab(BoxKind kind) = 0;
    // Brings the tab of this kind forward: the history spans every tab, and a step taken
    // back or again is shown where it happens.
    virtual void showTab(BoxKind kind) = 0;
    // Stores and shows a driver count; redraws the three tabs when the driver is valid.
    virtual void setDriverCount(int count) = 0;
    // Stores and shows the input power (W); redraws the curves that depend on it.
    virtual void setInputPower(double watts) = 0;
    // Selects the vendor, or a model of the shown vendor, and makes the matching driver
    // current.
    virtual void applyVendor(const QString &vendor, const Speaker &speaker) = 0;
    virtual void applyModel(const QString &model) = 0;
    // Shows a design whose driver, driver count, power and box of this kind were replaced
    // at once, and brings that kind's tab forward.
    virtual void showDesign(BoxKind kind) = 0;

protected:
    CommandTarget() = default;
    CommandTarget(const CommandTarget &) = default;
    CommandTarget &operator=(const CommandTarget &) = default;
    ~CommandTarget() = default;
};

// A step that takes in the edits of the same value that follow it, so that typing a
// number is one step, until it is closed: when its field is left or Return is pressed,
// and when Undo or Redo moves through the history.
class TypingStep
{
public:
    void close() { open = false; }
    bool isOpen() const { return open; }

    // Closes the step that the next edit would be merged into, if it is one.
    static void closeTop(const QUndoStack &stack);

protected:
    TypingStep() = default;
    TypingStep(const TypingStep &) = default;
    TypingStep &operator=(const TypingStep &) = default;
    virtual ~TypingStep() = default;

private:
    bool open = true;
};

// Base of the window's undo commands: one edit of the design. It holds what the
// command acts on; its own undo and redo change nothing.
class GenericCommand : public QUndoCommand
{
public:
    explicit GenericCommand(CommandTarget &target);

    void undo() override;
    void redo() override;

protected:
    // The design the command edits, through the edits that keep its ports sized.
    Design &design() const;

    CommandTarget &target;
};

// A command holding the value before and after one edit: redo applies the new value
// and undo the old one, in exactly the same way. Each command class says what applying
// a value does; the values never change after construction.
template <typename T>
class ValueCommand : public GenericCommand
{
public:
    ValueCommand(CommandTarget &target, const T &oldValue, const T &newValue)
        : GenericCommand(target), oldValue(oldValue), newValue(newValue)
    {}

    void undo() override { apply(oldValue); }
    void redo() override { apply(newValue); }

protected:
    virtual void apply(const T &value) = 0;

    const T oldValue;
    T newValue;
};

// A value typed into a field of its own: the edits that follow while the step is open
// are one step with it, and one that comes back to where the step began leaves none.
template <typename T, int Id>
class TypedValueCommand : public ValueCommand<T>, public TypingStep
{
public:
    using ValueCommand<T>::ValueCommand;

    int id() const override { return Id; }
    bool mergeWith(const QUndoCommand *other) override
    {
        const auto *next = dynamic_cast<const TypedValueCommand *>(other);
        if (!next || !isOpen())
            return false;
        this->newValue = next->newValue;
        this->setObsolete(this->newValue == this->oldValue);
        return true;
    }
};

// The number of identical drivers.
class NumberCommand : public TypedValueCommand<int, 1>
{
    using TypedValueCommand::TypedValueCommand;
    void apply(const int &count) override;
};

// The amplifier power the analysis curves are drawn for (W).
class InputPowerCommand : public TypedValueCommand<double, 2>
{
    using TypedValueCommand::TypedValueCommand;
    void apply(const double &watts) override;
};

// The port velocity limit (m/s peak) and whether the maximum power and SPL respect it;
// both vented tabs show them.
struct PortLimits
{
    double velocity;
    bool limitsPower;
};

class PortLimitsCommand : public ValueCommand<PortLimits>
{
public:
    PortLimitsCommand(CommandTarget &target, const PortLimits &oldValue,
                      const PortLimits &newValue);

    // The user's edit: pushed when it differs from the design's.
    static void push(QUndoStack &stack, CommandTarget &target, const PortLimits &limits);

private:
    void apply(const PortLimits &limits) override;
};

// How one chamber is built (wall, shape, fixed dimensions, bracing); chamber as
// Design::chamberBuild takes it. Its acoustics do not change.
class BuildCommand : public ValueCommand<ChamberBuild>
{
public:
    BuildCommand(CommandTarget &target, BoxKind kind, int chamber, const ChamberBuild &oldValue,
                 const ChamberBuild &newValue);

private:
    void apply(const ChamberBuild &value) override;

    const BoxKind kind;
    const int chamber;
};

// The drivers' cut-out diameter (m) kept with the design, typed over the driver's own
// or the estimate from its cone area; 0 goes back to the estimate. Every tab's box to
// build follows it; kind is the tab it was typed on.
class CutoutCommand : public ValueCommand<double>
{
public:
    CutoutCommand(CommandTarget &target, BoxKind kind, double oldValue, double newValue);

private:
    void apply(const double &diameter) override;

    const BoxKind kind;
};

// The port that can be built, given to a vented box in one step: count, diameter or slot,
// the diameter kept, the length sized. Undo puts the port back exactly as it was.
class FitPortCommand : public GenericCommand
{
public:
    FitPortCommand(CommandTarget &target, BoxKind kind, const PortFit::Port &port);

    void undo() override;
    void redo() override;

private:
    const BoxKind kind;
    const PortFit::Port port;
    const BoxValue boxBefore;
};

// A vendor chosen in the vendor box. The driver that was current before is kept, so
// that undo brings back the vendor together with that driver; redo leaves the new
// vendor without a model until one is picked.
class VendorCommand : public GenericCommand
{
public:
    VendorCommand(CommandTarget &target, const Speaker &oldSpeaker, const QString &oldVendor,
                  const QString &newVendor);

    void undo() override;
    void redo() override;

protected:
    const Speaker oldSpeaker;
    const QString oldVendor;
    const QString newVendor;
};

// A model picked in the model box of the current vendor.
class ModelCommand : public ValueCommand<QString>
{
    using ValueCommand::ValueCommand;
    void apply(const QString &model) override;
};

// An edit of one box field (project/boxfield.h): redo applies the new value through the
// design's own edit, undo the old one, and the field's tab is brought forward and shows
// it. Consecutive edits of the same field merge into one step while it is open, so that
// typing "25.5" is undone at once; an edit that comes back to where the step began
// leaves no step at all.
class FieldCommand : public GenericCommand, public TypingStep
{
public:
    FieldCommand(CommandTarget &target, BoxFieldId field, double oldValue, double newValue);

    void undo() override;
    void redo() override;
    int id() const override;
    bool mergeWith(const QUndoCommand *other) override;

    BoxFieldId field() const { return fieldId; }

    // The user's edit of a field: pushed when the value differs from the design's.
    static void push(QUndoStack &stack, CommandTarget &target, BoxFieldId field, double value);

    // The id of merging field commands: above every other command's, one per field.
    static constexpr int firstId = 1000;

private:
    void apply(double value);

    const BoxFieldId fieldId;
    const double oldValue;
    double newValue;
    // The field's box as it was: undo puts a port back as it was, a diameter sized or
    // kept, rather than sizing it again for the old value.
    const BoxValue boxBefore;
};

// The alignments' way onto the undo stack: each value an alignment computes becomes the
// command that the user's own edit of that value pushes, inside the alignment's macro.
class AlignmentCommands : public AlignmentTarget
{
public:
    AlignmentCommands(QUndoStack &stack, CommandTarget &target);

    void beginAlignmentMacro(const QString &text) override;
    void endAlignmentMacro() override;
    void pushField(BoxFieldId field, double oldValue, double newValue) override;

private:
    QUndoStack &stack;
    CommandTarget &target;
};
