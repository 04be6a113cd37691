#include "portedbox.h"

#include "truncate.h"

#include <cmath>

namespace {

const int portedBoxMetaType = qRegisterMetaType<PortedBox>("PortedBox");

constexpr double pi = 3.141592653589793;

} // namespace

PortedBox::PortedBox(unsigned int num, double volume, double res, double diam, double len,
                     double ql)
    : chamber(volume), res(truncateTo2(res)), ql(ql), num(num), len(truncateTo2(len)),
      diam(truncateTo2(diam))
{}

void PortedBox::setResFreq(double value)
{
    res = truncateTo2(value);
}

void PortedBox::setPortLen(double value)
{
    len = truncateTo2(value);
}

void PortedBox::setPortDiam(double value)
{
    diam = truncateTo2(value);
}

void PortedBox::setSlotWidth(double value)
{
    width = truncateTo2(value);
}

double PortedBox::getSlotHeight() const
{
    return truncateTo2(pi * diam * diam / (4 * width));
}

double PortedBox::getSlotPortLen() const
{
    const double height = getSlotHeight();
    double ratio = width / height;
    if (ratio < 1)
        ratio = height / width;
    return truncateTo2((1.1 - 0.35 * std::log10(ratio + 1.1)) * len);
}

double PortedBox::getEffectivePortLen() const
{
    return slot ? getSlotPortLen() : len;
}

void PortedBox::updatePortDiam(double totalSd, double xmax)
{
    const double vd = totalSd * xmax * 0.001; // displaced volume, m^3
    // 20.3 * (Vd^2 / Fb)^(1/4) gives metres; the area is shared among the ports.
    diam = truncateTo2(20.3 * std::pow(vd * vd / res, 0.25) * 100 / std::sqrt(double(num)));
    if (width == 0.0)
        width = truncateTo2(std::sqrt(pi * diam * diam / 4));
    updatePortLen();
}

void PortedBox::updatePortLen()
{
    const double volume = chamber.getVolume();
    len = truncateTo2(23562.5 * diam * diam * num / (res * res * volume) - 0.732 * diam);
}

void PortedBox::updateSlotWidth()
{
    if (width == 0.0)
        width = truncateTo2(std::sqrt(pi * diam * diam * 0.25));
}
