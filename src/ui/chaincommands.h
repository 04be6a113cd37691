#pragma once

#include "model/boxkind.h"
#include "model/signalchain.h"
#include "model/wiring.h"
#include "ui/commands.h"

// The chain of one box kind, replaced whole: an added, changed, moved or removed stage
// is one step.
class ChainCommand : public ValueCommand<SignalChain>
{
public:
    ChainCommand(CommandTarget &target, BoxKind kind, const SignalChain &oldValue,
                 const SignalChain &newValue);

    // The user's edit: pushed when it differs from the design's chain.
    static void push(QUndoStack &stack, CommandTarget &target, BoxKind kind,
                     const SignalChain &chain);

private:
    void apply(const SignalChain &chain) override;

    const BoxKind kind;
};

// How the drivers meet the amplifier, shared by the three tabs.
class WiringCommand : public ValueCommand<Wiring>
{
public:
    using ValueCommand::ValueCommand;

    static void push(QUndoStack &stack, CommandTarget &target, const Wiring &wiring);

private:
    void apply(const Wiring &wiring) override;
};
