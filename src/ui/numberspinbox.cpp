#include "ui/numberspinbox.h"

#include <QCoreApplication>
#include <QLineEdit>

#include <algorithm>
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

// The point is a decimal separator in every locale, besides the locale's own.
bool isDecimalMark(QChar c, const QLocale &locale)
{
    return c == QLatin1Char('.') || QString(c) == locale.decimalPoint();
}

// What may group thousands: the locale's separator, spaces and apostrophes, and whichever
// of the point and the comma the locale does not use as its decimal separator ("1.234,5"
// in German, "1,234.5" in English).
bool isGroupMark(QChar c, const QLocale &locale)
{
    if (c.isSpace() || c == QLatin1Char('\'') || c == QChar(0x2019) ||
        QString(c) == locale.groupSeparator())
        return true;
    return (c == QLatin1Char('.') || c == QLatin1Char(',')) && QString(c) != locale.decimalPoint();
}

// Whether digits grouped by mark are grouped in thousands: one to three digits, then
// groups of exactly three. A group still being typed is not.
bool isGroupedInThousands(const QString &digits, QChar mark)
{
    const QStringList groups = digits.split(mark);
    if (groups.constFirst().isEmpty() || groups.constFirst().size() > 3)
        return false;
    for (qsizetype i = 1; i < groups.size(); ++i) {
        if (groups.at(i).size() != 3)
            return false;
    }
    return true;
}

// "1.234" where the comma is the decimal separator: thousands on the way to "1.234,5", or
// a decimal number typed with the point. Kept as typed while typing (a keystroke that
// read it as 1.234 would change the value under the user's cursor), read as the decimal
// number when the field is left as it is.
bool pointMayGroup(const QString &body, const QLocale &locale)
{
    if (!isGroupMark(QLatin1Char('.'), locale) || body.count(QLatin1Char('.')) != 1)
        return false;
    const qsizetype point = body.indexOf(QLatin1Char('.'));
    if (point < 1 || point > 3 || body.size() - point - 1 != 3 || body.at(0) == QLatin1Char('0'))
        return false;
    for (qsizetype i = 0; i < body.size(); ++i) {
        if (i != point && !(body.at(i) >= QLatin1Char('0') && body.at(i) <= QLatin1Char('9')))
            return false;
    }
    return true;
}

} // namespace

QValidator::State read(const QString &text, const QLocale &locale, int decimals, double *value)
{
    const QString trimmed = text.trimmed();
    QString body = trimmed;
    bool negative = false;
    if (!body.isEmpty() && isSign(body.at(0), locale)) {
        negative = isNegative(body.at(0), locale);
        body.remove(0, 1);
    }
    if (pointMayGroup(body, locale))
        return QValidator::Intermediate;
    // The marks between the digits, in order, each kind once.
    QString kinds;
    for (const QChar c : std::as_const(body)) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            continue;
        if (!isDecimalMark(c, locale) && !isGroupMark(c, locale))
            return QValidator::Invalid;
        if (kinds.isEmpty() || kinds.back() != c) {
            if (kinds.contains(c) || kinds.size() == 2)
                return QValidator::Intermediate; // marks mixed in no readable order
            kinds += c;
        }
    }
    // Which mark separates the decimals, if any: a lone decimal mark, or the last of two
    // kinds of mark, once and after the grouping ones. Anything else is kept as typed and
    // shown as not readable, never guessed.
    QString whole = body;
    QString fraction;
    if (!kinds.isEmpty()) {
        const QChar last = kinds.back();
        const bool lastIsDecimal = isDecimalMark(last, locale) && body.count(last) == 1;
        if (kinds.size() == 1 && lastIsDecimal) {
            whole = body.section(last, 0, 0);
            fraction = body.section(last, 1);
            if (whole.isEmpty() && fraction.isEmpty())
                return QValidator::Intermediate;
        } else {
            const QChar group = kinds.front();
            if (kinds.size() == 2) {
                if (!lastIsDecimal)
                    return QValidator::Intermediate;
                whole = body.section(last, 0, 0);
                fraction = body.section(last, 1);
            }
            if (!isGroupMark(group, locale) || !isGroupedInThousands(whole, group))
                return QValidator::Intermediate;
            whole.remove(group);
        }
    }
    if (fraction.size() > decimals)
        return QValidator::Invalid;
    if (whole.isEmpty() && fraction.isEmpty())
        return QValidator::Intermediate;
    const QString plain = (negative ? QStringLiteral("-") : QString()) +
                          (whole.isEmpty() ? QStringLiteral("0") : whole) + QLatin1Char('.') +
                          fraction;
    bool ok = false;
    const double parsed = QLocale::c().toDouble(plain, &ok);
    if (!ok || !std::isfinite(parsed))
        return QValidator::Invalid;
    if (value)
        *value = parsed;
    return QValidator::Acceptable;
}

bool mayGroupWithPoint(const QString &text, const QLocale &locale)
{
    QString body = text.trimmed();
    if (!body.isEmpty() && isSign(body.at(0), locale))
        body.remove(0, 1);
    return pointMayGroup(body, locale);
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

// A text that cannot be read is kept as typed, so that it can be corrected, and shown in
// red with a property tests and styles can see; the box keeps its value until the text
// reads.
void markUnreadable(QAbstractSpinBox *box, QLineEdit *edit, bool unreadable)
{
    if (box->property("unreadable").toBool() == unreadable)
        return;
    box->setProperty("unreadable", unreadable);
    QPalette palette = edit->palette();
    const QPalette standard = box->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, QPalette::Text,
                         unreadable ? QColor(Qt::red) : standard.color(group, QPalette::Text));
    edit->setPalette(palette);
    box->setToolTip(unreadable ? QCoreApplication::translate(
                                     "NumberSpinBox", "Not a number: the value stays %1 until "
                                                      "the text is corrected.")
                                     .arg(box->property("shownValue").toString())
                               : QString());
}

bool hasDigit(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isDigit(); });
}

} // namespace

NumberSpinBox::NumberSpinBox(QWidget *parent) : QDoubleSpinBox(parent)
{
    connect(lineEdit(), &QLineEdit::textChanged, this, &NumberSpinBox::updateMark);
}

void NumberSpinBox::updateMark()
{
    const QString number = numberPart(text());
    setProperty("shownValue", QDoubleSpinBox::textFromValue(value()));
    markUnreadable(this, lineEdit(),
                   hasDigit(number) &&
                       NumberText::read(number, locale(), decimals()) == QValidator::Intermediate);
}

// Leaving the field puts the value's text back without a change notification.
void NumberSpinBox::focusOutEvent(QFocusEvent *event)
{
    QDoubleSpinBox::focusOutEvent(event);
    updateMark();
}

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
void NumberSpinBox::fixup(QString &input) const
{
    if (const QString number = numberPart(input); NumberText::mayGroupWithPoint(number, locale()))
        input.replace(QLatin1Char('.'), locale().decimalPoint());
}

CountSpinBox::CountSpinBox(QWidget *parent) : QSpinBox(parent)
{
    connect(lineEdit(), &QLineEdit::textChanged, this, &CountSpinBox::updateMark);
}

void CountSpinBox::updateMark()
{
    setProperty("shownValue", QString::number(value()));
    int position = 0;
    QString input = text();
    markUnreadable(this, lineEdit(),
                   hasDigit(input) && validate(input, position) == QValidator::Intermediate &&
                       NumberText::read(numberPart(input), locale(), 0) != QValidator::Acceptable);
}

void CountSpinBox::focusOutEvent(QFocusEvent *event)
{
    QSpinBox::focusOutEvent(event);
    updateMark();
}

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
