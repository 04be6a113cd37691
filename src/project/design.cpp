#include "project/design.h"

#include "project/chartcontent.h"

template <typename VentedBox>
void Design::sizePort(VentedBox &box) const
{
    if (box.getKeepDiam())
        box.updatePortLen();
    else
        box.updatePortDiam(driverCount * speaker.getSd(), speaker.getXmax());
}

void Design::setSealedVolume(double volume)
{
    sealedBox.setVolume(volume);
}

void Design::setPortedVolume(double volume)
{
    portedBox.setBoxVolume(volume);
    sizePort(portedBox);
}

void Design::setPortedResFreq(double freq)
{
    portedBox.setResFreq(freq);
    sizePort(portedBox);
}

void Design::setPortedPortNumber(unsigned int number)
{
    portedBox.setPortNumber(number);
    sizePort(portedBox);
}

void Design::setPortedPortDiam(double diam)
{
    portedBox.setPortDiam(diam);
    portedBox.setKeepDiam(true);
    portedBox.updateSlotWidth();
    portedBox.updatePortLen();
}

void Design::setPortedKeepDiam(bool keep)
{
    portedBox.setKeepDiam(keep);
}

void Design::setPortedEndCorrection(double coefficient)
{
    portedBox.setEndCorrection(coefficient);
    portedBox.updatePortLen();
}

void Design::setBandPassSealedVolume(double volume)
{
    bandPassBox.setSealedVolume(volume);
}

void Design::setBandPassPortedVolume(double volume)
{
    bandPassBox.setPortedVolume(volume);
    sizePort(bandPassBox);
}

void Design::setBandPassPortedResFreq(double freq)
{
    bandPassBox.setPortedResFreq(freq);
    sizePort(bandPassBox);
}

void Design::setBandPassPortNumber(unsigned int number)
{
    bandPassBox.setPortNumber(number);
    sizePort(bandPassBox);
}

// The bandpass chamber's slot width is left as it is: a width of 0 stays 0.
void Design::setBandPassPortDiam(double diam)
{
    bandPassBox.setPortDiam(diam);
    bandPassBox.setKeepDiam(true);
    bandPassBox.updatePortLen();
}

void Design::setBandPassKeepDiam(bool keep)
{
    bandPassBox.setKeepDiam(keep);
}

void Design::setBandPassEndCorrection(double coefficient)
{
    bandPassBox.setEndCorrection(coefficient);
    bandPassBox.updatePortLen();
}

void Design::fitPort(BoxKind kind, const PortFit::Port &port)
{
    if (kind == BoxKind::Ported)
        portedBox = PortFit::withPort(portedBox, port);
    else if (kind == BoxKind::BandPass)
        bandPassBox = PortFit::withPort(bandPassBox, port);
}

EnclosureAnalysis Design::analysis(BoxKind kind, double power) const
{
    EnclosureAnalysis result = visit(
        kind, [&](const auto &box) { return EnclosureAnalysis(speaker, box, driverCount, power); });
    // Left alone at their defaults: the plain circuit needs nothing derived again.
    if (wiring != Wiring())
        result.setWiring(wiring);
    if (!chain(kind).isEmpty())
        result.setChain(chain(kind));
    if (limitPowerByPortVelocity)
        result.setPortVelocityLimit(portVelocityLimit);
    return result;
}

std::optional<PortFit::Result> Design::portFit(BoxKind kind) const
{
    const auto fit = [this](const auto &box) {
        return PortFit::fit(speaker, box, driverCount, inputPower, portVelocityLimit,
                            ChartContent::frequencyGrid());
    };
    if (kind == BoxKind::Ported)
        return fit(portedBox);
    if (kind == BoxKind::BandPass)
        return fit(bandPassBox);
    return std::nullopt;
}

BoxValue Design::boxValue(BoxKind kind) const
{
    return visit(kind, [](const auto &box) -> BoxValue { return box; });
}

void Design::setBox(const BoxValue &value)
{
    visit(kindOf(value),
          [&value](auto &box) { box = std::get<std::decay_t<decltype(box)>>(value); });
}
