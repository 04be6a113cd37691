#pragma once

#include <QStringView>

// The numbers of a speaker element as the database reads them: the value
// Speaker::fromDomElement would read, and whether the text is the one written for it.
namespace EntryNumbers {

struct Number
{
    double value;
    // The text is exactly what XmlText::number writes for the value.
    bool canonical;
};

// A number as Speaker::fromDomElement reads it (XmlText::toDouble); plain numbers take
// a quicker road to the same, correctly rounded, result.
Number readNumber(QStringView text);
// readNumber of a text in ASCII, at least one character.
Number readAscii(const char *buffer, qsizetype n);
// vc as Speaker::fromDomElement reads it (0, also for text that is no number, reads
// as 1), and whether the text is QString::number of it.
int readCount(QStringView text, bool *canonical);

} // namespace EntryNumbers
