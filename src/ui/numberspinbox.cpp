#include "ui/numberspinbox.h"

#include <cmath>
#include <limits>
#include <vector>

namespace NumberText {

namespace {

bool isSign(QChar c, const QLocale &locale)
{
    return c == QLatin1Char('-') || c == QLatin1Char('+') || QString(c) == locale.negativeSign() ||
           QString(c) == locale.positiveSign();
}

bool isNegative(QChar c, const QLocale &locale)
{
    return c == QLatin1Char('-') || QString(c) == locale.negativeSign();
}

} // namespace

QValidator::State read(const QString &text, const QLocale &locale, int decimals, double *value)
{
    const QString trimmed = text.trimmed();
    const QString decimalPoint = locale.decimalPoint();
    QString plain;
    int start = 0;
    if (!trimmed.isEmpty() && isSign(trimmed.at(0), locale)) {
        if (isNegative(trimmed.at(0), locale))
            plain += QLatin1Char('-');
        start = 1;
    }
    bool separatorSeen = false;
    // A second decimal separator or a grouping mark: the text is kept as typed and shown
    // as not readable, instead of refusing the keystroke and joining the digits around it.
    bool unreadable = false;
    int digits = 0;
    int fractionDigits = 0;
    for (int i = start; i < trimmed.size(); ++i) {
        const QChar c = trimmed.at(i);
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            plain += c;
            ++digits;
            if (separatorSeen)
                ++fractionDigits;
        } else if (c == QLatin1Char('.') || QString(c) == decimalPoint) {
            unreadable = unreadable || separatorSeen;
            separatorSeen = true;
            plain += QLatin1Char('.');
        } else if (c == QLatin1Char(',') || c == QLatin1Char('\'') || c.isSpace() ||
                   QString(c) == locale.groupSeparator()) {
            unreadable = true;
        } else {
            return QValidator::Invalid;
        }
    }
    if (fractionDigits > decimals && !unreadable)
        return QValidator::Invalid;
    if (digits == 0 || unreadable)
        return QValidator::Intermediate;
    bool ok = false;
    const double parsed = QLocale::c().toDouble(plain, &ok);
    if (!ok || !std::isfinite(parsed))
        return QValidator::Invalid;
    if (value)
        *value = parsed;
    return QValidator::Acceptable;
}

QString format(double value, char format, int precision, const QLocale &locale)
{
    if (!std::isfinite(value))
        return QString();
    QLocale plain(locale);
    plain.setNumberOptions(plain.numberOptions() | QLocale::OmitGroupSeparator);
    return plain.toString(value, format, precision);
}

} // namespace NumberText

namespace {

// The text between the spin box's prefix and suffix.
QString withoutAffixes(const QString &text, const QString &prefix, const QString &suffix)
{
    QString number = text;
    if (!prefix.isEmpty() && number.startsWith(prefix))
        number.remove(0, prefix.size());
    if (!suffix.isEmpty() && number.endsWith(suffix))
        number.chop(suffix.size());
    return number;
}

// A value outside the range: too large cannot become valid by typing more digits, too
// small may (typing "1" on the way to "10").
QValidator::State inRange(double value, double minimum, double maximum)
{
    if (value > maximum && maximum >= 0)
        return QValidator::Invalid;
    if (value < minimum || value > maximum)
        return QValidator::Intermediate;
    return QValidator::Acceptable;
}

} // namespace

NumberSpinBox::NumberSpinBox(QWidget *parent) : QDoubleSpinBox(parent) {}

QString NumberSpinBox::numberPart(const QString &text) const
{
    return withoutAffixes(text, prefix(), suffix());
}

QValidator::State NumberSpinBox::validate(QString &input, int &) const
{
    if (!specialValueText().isEmpty() && input == specialValueText())
        return QValidator::Acceptable;
    double value = 0.0;
    const QValidator::State state =
        NumberText::read(numberPart(input), locale(), decimals(), &value);
    if (state != QValidator::Acceptable)
        return state;
    return inRange(value, minimum(), maximum());
}

double NumberSpinBox::valueFromText(const QString &text) const
{
    double parsed = value();
    NumberText::read(numberPart(text), locale(), decimals(), &parsed);
    return parsed;
}

QString NumberSpinBox::textFromValue(double value) const
{
    // A maximum raised to the largest double is 309 digits in fixed notation, and the
    // toolkit formats the maximum for every size hint: with the window's eight such
    // fields that exact big-number formatting was a twentieth of the program's start.
    // Such texts are formatted once per locale, decimals and grouping, and kept.
    if (std::abs(value) < 1e15)
        return QDoubleSpinBox::textFromValue(value);
    struct Formatted
    {
        double value;
        int decimals;
        bool grouped;
        QLocale locale;
        QString text;
    };
    static std::vector<Formatted> kept;
    const bool grouped = isGroupSeparatorShown();
    for (const Formatted &f : kept)
        if (f.value == value && f.decimals == decimals() && f.grouped == grouped &&
            f.locale == locale())
            return f.text;
    const QString text = QDoubleSpinBox::textFromValue(value);
    if (kept.size() < 16)
        kept.push_back({value, decimals(), grouped, locale(), text});
    return text;
}

// The base class would drop group separators here, which turns "47.5" into 475 where
// the point groups thousands. A text that cannot be read stays as typed (and the box
// keeps its value).
void NumberSpinBox::fixup(QString &) const {}

CountSpinBox::CountSpinBox(QWidget *parent) : QSpinBox(parent) {}

QString CountSpinBox::numberPart(const QString &text) const
{
    return withoutAffixes(text, prefix(), suffix());
}

QValidator::State CountSpinBox::validate(QString &input, int &) const
{
    if (!specialValueText().isEmpty() && input == specialValueText())
        return QValidator::Acceptable;
    const QString number = numberPart(input);
    if (number.contains(QLatin1Char('.')) || number.contains(locale().decimalPoint()))
        return QValidator::Intermediate;
    double value = 0.0;
    const QValidator::State state = NumberText::read(number, locale(), 0, &value);
    if (state != QValidator::Acceptable)
        return state;
    if (std::abs(value) > double(std::numeric_limits<int>::max()))
        return QValidator::Invalid;
    return inRange(value, minimum(), maximum());
}

int CountSpinBox::valueFromText(const QString &text) const
{
    double parsed = value();
    NumberText::read(numberPart(text), locale(), 0, &parsed);
    return int(parsed);
}

void CountSpinBox::fixup(QString &) const {}

void NumberSpinBox::showValue(QDoubleSpinBox *spinBox, double value)
{
    const double bounded = qBound(spinBox->minimum(), value, spinBox->maximum());
    const double rounded = QString::number(bounded, 'f', spinBox->decimals()).toDouble();
    if (!(spinBox->value() == rounded))
        spinBox->setValue(value);
}
