#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

// Text and number forms shared by every XML file the program writes: numbers in the
// C locale, 6 significant digits; strings stripped of what XML 1.0 cannot carry.
class XmlText
{
public:
    // 'g' format, 6 significant digits, C locale: 27.5, 1.2e-05, 1.23457e+06.
    static QString number(double value);
    // The same text appended as bytes, many times quicker than number(): for long
    // outputs (the command-line tool's curves).
    static void appendNumber(QByteArray &out, double value);
    // C-locale conversion; an empty, unreadable or non-finite ("nan", "inf", "1e400")
    // text gives fallback, so only finite numbers reach the model.
    static double toDouble(const QString &text, double fallback = 0.0);
    // A plain number as the C locale reads it, without the locale: digits without a
    // leading zero (or one zero alone), a point and digits, an exponent; finite. False
    // for anything else, which is then left to the locale. Many times quicker.
    static bool readPlainNumber(QStringView text, double *value);
    // Replaces characters an XML 1.0 document cannot hold (control characters other
    // than tab, line feed and carriage return, U+FFFE/U+FFFF, unpaired surrogates) by
    // U+FFFD, so that a written file always loads again. A null string stays null.
    static QString clean(const QString &text);
    static bool isClean(QStringView text);
};
