#pragma once

#include "model/fileerror.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

// Frequency response (FRD) and impedance (ZMA) files as measurement programs and
// crossover tools write them: one line per frequency, the frequency in Hz, the level
// (dB) or the impedance's magnitude (ohm), and optionally the phase in degrees.
//
// What is read: UTF-8 or plain ASCII, a byte order mark at the start, LF, CRLF or CR line
// ends; blank lines; comment lines whose first character that is not a blank is *, ;, #,
// ' or "; before the first row of numbers, lines of words (a header: "Freq SPL Phase");
// rows of two or three numbers separated by blanks (spaces, tabs), commas or semicolons.
// A comma inside a number is its decimal point when the row is not separated by commas
// ("20,5;81,3" and "20,5 81,3" are 20.5 Hz and 81.3). Every row has as many columns as
// the first; frequencies are above 0 and rise from row to row; every number is finite.
// An impedance is not below 0.
//
// What a file may cost is bounded before it is parsed: at most maxFileSize() bytes and
// maxLines() lines. The first problem refuses the whole file: nothing of it is used.
class CurveFileReader
{
    Q_GADGET

public:
    enum class Kind
    {
        Frd, // level in dB
        Zma  // impedance magnitude in ohm
    };

    enum class Reason
    {
        None,
        CannotOpen,         // the file cannot be read (Error::file says why)
        TooLarge,           // more than maxFileSize() bytes; line: where the limit falls
        TooManyLines,       // more than maxLines() lines; line: the first one too many
        NotText,            // a NUL or another control character: not a text file
        NotNumber,          // text is not a finite number (a word after the first row,
                            // "nan", "inf", a stray character)
        TooFewColumns,      // a row with one number; text: the row
        TooManyColumns,     // a row with more than three; text: the row
        ColumnCountChanged, // a row with another number of columns than the first (count)
        FrequencyNotAbove0, // text: the row
        FrequencyNotRising, // text: the row, whose frequency is not above the one before
        NegativeImpedance,  // text: the row
        NoData              // no row of numbers at all
    };
    Q_ENUM(Reason)

    struct Error
    {
        Reason reason = Reason::None;
        int line = 0;   // counted from 1; 0 for the whole file
        QString text;   // the offending text, cut to its first 40 characters
        int count = 0;  // ColumnCountChanged: the first row's number of columns
        FileError file; // CannotOpen
    };

    struct Point
    {
        double frequency = 0; // Hz
        double value = 0;     // dB or ohm
        double phase = 0;     // degrees; 0 when the file has no phase column
    };

    struct Result
    {
        QList<Point> points;
        bool hasPhase = false;
        Error error;
        bool ok() const { return error.reason == Reason::None; }
    };

    static constexpr qsizetype maxFileSize() { return 1024 * 1024; }
    static constexpr int maxLines() { return 100000; }

    // Reads the file at path; nothing of it is read past maxFileSize() bytes and one more.
    static Result read(const QString &path, Kind kind);
    // The same for bytes already read.
    static Result parse(const QByteArray &bytes, Kind kind);
};
