/*
 * Undoable replacement of one box kind's signal chain, and of the wiring that all tabs share. Each
 * push compares the wanted value with the edited design's value and pushes a command only when
 * they differ, so an unchanged edit adds no step. Each apply writes the given value into the
 * design and refreshes the tabs that use it.
 */
#include "ui/chaincommands.h"

#include "project/design.h"

#include <QCoreApplication>
#include <QUndoStack>

ChainCommand::ChainCommand(CommandTarget &target, BoxKind kind, const SignalChain &oldValue,
                           const SignalChain &newValue)
    : ValueCommand(target, oldValue, newValue), kind(kind)
{
    setText(QCoreApplication::translate("QObject", "changing the signal chain"));
}

void ChainCommand::push(QUndoStack &stack, CommandTarget &target, BoxKind kind,
                        const SignalChain &chain)
{
    const SignalChain &current = target.editedDesign().chain(kind);
    if (chain != current)
        stack.push(new ChainCommand(target, kind, current, chain));
}

void ChainCommand::apply(const SignalChain &chain)
{
    design().chain(kind) = chain;
    // The kind's tab is brought forward first, so the changed chain is shown where it belongs.
    target.showTab(kind);
    target.refreshTab(kind);
}

void WiringCommand::push(QUndoStack &stack, CommandTarget &target, const Wiring &wiring)
{
    const Wiring &current = target.editedDesign().wiring;
    if (wiring == current)
        return;
    auto *command = new WiringCommand(target, current, wiring);
    command->setText(QCoreApplication::translate("QObject", "changing the wiring"));
    stack.push(command);
}

void WiringCommand::apply(const Wiring &wiring)
{
    design().wiring = wiring;
    // The wiring belongs to no single kind, so every kind's tab is refreshed, not only the shown
    // one.
    for (const BoxKindNames &names : boxKinds)
        target.refreshTab(names.kind);
}
