#pragma once

#include <QDoubleSpinBox>
#include <QLocale>
#include <QSpinBox>
#include <QValidator>

// Reading and writing numbers in the user's locale. Engineers type the point whatever
// their locale, so a field takes both the point and the locale's decimal separator; a
// text that is not plainly one number (group separators, two separators, letters) is
// refused instead of guessed, since "47.5" read with the point as a group separator
// silently becomes 475.
namespace NumberText {

// The state of text as a number of at most decimals decimals, and its value when it
// can be read. Empty text, a lone sign or separator, and a text with a second decimal
// separator or a grouping mark are Intermediate (kept as typed, not read); other
// characters are Invalid.
QValidator::State read(const QString &text, const QLocale &locale, int decimals,
                       double *value = nullptr);

// Whether text is "1.234" where the comma is the decimal separator: read neither way while
// typed (Intermediate), as a decimal number ("1,234") when the field is left so.
bool mayGroupWithPoint(const QString &text, const QLocale &locale);

// value in the locale, without group separators; precision as in QLocale::toString.
// A value that is not finite gives an empty text.
QString format(double value, char format = 'g', int precision = 6,
               const QLocale &locale = QLocale());

} // namespace NumberText

// A spin box for a real number that reads the point and the locale's decimal separator
// alike and refuses what it cannot read.
class NumberSpinBox : public QDoubleSpinBox
{
    Q_OBJECT

public:
    explicit NumberSpinBox(QWidget *parent = nullptr);

    QValidator::State validate(QString &input, int &pos) const override;
    double valueFromText(const QString &text) const override;
    QString textFromValue(double value) const override;
    void fixup(QString &input) const override;

    // Writing a value into a spin box reformats its text even when the value is the same
    // ("2" becomes "2.000"). Every accepted keystroke is an edit whose refresh writes the
    // stored value back, so the text would change under the user's cursor while typing and
    // "25.5" could not be typed. Only a value that the box shows differently is written.
    static void showValue(QDoubleSpinBox *spinBox, double value);

protected:
    void focusOutEvent(QFocusEvent *event) override;

private:
    QString numberPart(const QString &text) const;
    // A text that cannot be read is shown in red, with the property "unreadable" set.
    void updateMark();
};

// A spin box for a whole number that shows a decimal or group separator as not readable
// instead of dropping it ("2.5" ports is not 25 ports).
class CountSpinBox : public QSpinBox
{
    Q_OBJECT

public:
    explicit CountSpinBox(QWidget *parent = nullptr);

    QValidator::State validate(QString &input, int &pos) const override;
    int valueFromText(const QString &text) const override;
    void fixup(QString &input) const override;

protected:
    void focusOutEvent(QFocusEvent *event) override;

private:
    QString numberPart(const QString &text) const;
    void updateMark();
};
