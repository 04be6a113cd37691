#pragma once

#include "ui/numberspinbox.h"

struct SpeakerParameter;

// A spin box for one driver parameter. It keeps a value at full precision and shows it
// with the six significant digits the database keeps, in plain notation without
// trailing zeros: an Sd of 0.000123456 m² reads as such instead of being rounded to a
// fixed number of decimals, and a value the database holds is shown and given back
// unchanged.
class ParameterSpinBox : public NumberSpinBox
{
    Q_OBJECT

public:
    explicit ParameterSpinBox(QWidget *parent = nullptr);

    // Range 0 to the parameter's maximum, and its step.
    void setParameter(const SpeakerParameter &parameter);
    // Shows value, widening the range when it lies outside, so that what is shown is
    // exactly what was given.
    void showValue(double value);

    QString textFromValue(double value) const override;
};
