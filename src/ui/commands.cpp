#include "ui/commands.h"

#include "project/design.h"

#include <QUndoStack>

GenericCommand::GenericCommand(CommandTarget &target) : QUndoCommand(nullptr), target(target) {}

void GenericCommand::undo() {}

void GenericCommand::redo() {}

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

void SealedVolumeCommand::apply(const double &volume)
{
    design().setSealedVolume(volume);
    target.refreshTab(BoxKind::Sealed);
}

void BPSealedVolumeCommand::apply(const double &volume)
{
    design().setBandPassSealedVolume(volume);
    target.refreshTab(BoxKind::BandPass);
}

void PortedVolumeCommand::apply(const double &volume)
{
    design().setPortedVolume(volume);
    target.refreshTab(BoxKind::Ported);
}

void BPPortedVolumeCommand::apply(const double &volume)
{
    design().setBandPassPortedVolume(volume);
    target.refreshTab(BoxKind::BandPass);
}

void PortedResFreqCommand::apply(const double &freq)
{
    design().setPortedResFreq(freq);
    target.refreshTab(BoxKind::Ported);
}

void BPPortedResFreqCommand::apply(const double &freq)
{
    design().setBandPassPortedResFreq(freq);
    target.refreshTab(BoxKind::BandPass);
}

void PortedPortNumberCommand::apply(const int &number)
{
    design().setPortedPortNumber(static_cast<unsigned int>(number));
    target.refreshTab(BoxKind::Ported);
}

void BPPortedPortNumberCommand::apply(const int &number)
{
    design().setBandPassPortNumber(static_cast<unsigned int>(number));
    target.refreshTab(BoxKind::BandPass);
}

void PortedPortDiamCommand::apply(const double &diam)
{
    design().setPortedPortDiam(diam);
    target.refreshTab(BoxKind::Ported);
}

void BPPortedPortDiamCommand::apply(const double &diam)
{
    design().setBandPassPortDiam(diam);
    target.refreshTab(BoxKind::BandPass);
}

void PortedSlotPortCommand::apply(const bool &slot)
{
    design().portedBox.setSlotActivated(slot);
    target.refreshTab(BoxKind::Ported);
}

void BPPortedSlotPortCommand::apply(const bool &slot)
{
    design().bandPassBox.setSlotActivated(slot);
    target.refreshTab(BoxKind::BandPass);
}

void PortedSlotWidthCommand::apply(const double &width)
{
    design().portedBox.setSlotWidth(width);
    target.refreshTab(BoxKind::Ported);
}

void BPPortedSlotWidthCommand::apply(const double &width)
{
    design().bandPassBox.setSlotWidth(width);
    target.refreshTab(BoxKind::BandPass);
}

void PortedQualityCommand::apply(const int &ql)
{
    design().portedBox.setQl(ql);
    target.refreshTab(BoxKind::Ported);
}

void BPQualityCommand::apply(const int &ql)
{
    design().bandPassBox.setQl(ql);
    target.refreshTab(BoxKind::BandPass);
}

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

void AlignmentCommands::pushSealedVolume(double oldVolume, double newVolume)
{
    stack.push(new SealedVolumeCommand(target, oldVolume, newVolume));
}

void AlignmentCommands::pushPortedVolume(double oldVolume, double newVolume)
{
    stack.push(new PortedVolumeCommand(target, oldVolume, newVolume));
}

void AlignmentCommands::pushPortedResFreq(double oldFreq, double newFreq)
{
    stack.push(new PortedResFreqCommand(target, oldFreq, newFreq));
}

void AlignmentCommands::pushBandPassSealedVolume(double oldVolume, double newVolume)
{
    stack.push(new BPSealedVolumeCommand(target, oldVolume, newVolume));
}

void AlignmentCommands::pushBandPassPortedVolume(double oldVolume, double newVolume)
{
    stack.push(new BPPortedVolumeCommand(target, oldVolume, newVolume));
}

void AlignmentCommands::pushBandPassPortedResFreq(double oldFreq, double newFreq)
{
    stack.push(new BPPortedResFreqCommand(target, oldFreq, newFreq));
}
