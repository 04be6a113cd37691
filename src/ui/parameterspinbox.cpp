#include "ui/parameterspinbox.h"

#include "ui/speakerparameter.h"

#include <QLocale>

#include <cmath>

namespace {

// Enough decimals to hold six significant digits of values down to about 1e-9 (an Sd in
// m², an Le in mH); QDoubleSpinBox rounds every value it is given to its decimals.
constexpr int keptDecimals = 15;

} // namespace

ParameterSpinBox::ParameterSpinBox(QWidget *parent) : NumberSpinBox(parent)
{
    setDecimals(keptDecimals);
}

void ParameterSpinBox::setParameter(const SpeakerParameter &parameter)
{
    setRange(0.0, parameter.maximum);
    setSingleStep(parameter.step);
}

void ParameterSpinBox::showValue(double value)
{
    if (!std::isfinite(value))
        value = 0.0;
    if (value > maximum())
        setMaximum(value);
    if (value < minimum())
        setMinimum(value);
    setValue(value);
}

QString ParameterSpinBox::textFromValue(double value) const
{
    const double shown = QString::number(value, 'g', 6).toDouble();
    QString text = locale().toString(shown, 'f', QLocale::FloatingPointShortest);
    if (!isGroupSeparatorShown())
        text.remove(locale().groupSeparator());
    return text;
}
