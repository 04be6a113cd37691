#pragma once

#include "db/databaseentry.h"
#include "model/speaker.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

// Driver tables as CSV (RFC 4180: comma separated, fields with commas, quotes or line
// ends in double quotes, a quote inside doubled), UTF-8 with or without a byte order
// mark, LF or CRLF line ends. The first line names the columns, in any order and any
// letter case:
//
//   vendor, model                  required, non-empty
//   fs, vas, re, qts, sd, z, qms, qes, spl, pe, le, xmax, bl, dia
//                                  in the record's units (Hz, litres, ohm, m^2, dB, W,
//                                  mH, mm, T*m, m); C-locale numbers; empty = not
//                                  published, read as 0
//   vc                             voice coils, a whole number; empty reads as 1
//   spl_ref, source_url, note      where the values come from: kept in the database as
//                                  attributes of the driver's element
//
// Missing parameter columns read as empty. Blanks around a field are dropped. A row
// that is wrong in any way is skipped whole and reported with its line number; a file
// without a usable header line is refused.
class SpeakerCsv
{
    Q_GADGET

public:
    enum class Reason
    {
        // The whole file is refused:
        CannotOpen,        // the file cannot be read
        TooLarge,          // larger than maxFileSize()
        NotUtf8,           // the line holds bytes that are not UTF-8
        NoHeader,          // no first line naming the vendor and model columns
        DuplicateColumn,   // column names the same column twice
                           // Reported, the file is read:
        UnknownColumn,     // column is ignored
                           // The row at line is skipped:
        TooFewFields,      // text is the number of fields found
        TooManyFields,     // text is the number of fields found
        UnterminatedQuote, // a quoted field runs to the end of the file
        TextAfterQuote,    // something other than a comma follows a closing quote
        MissingName,       // column (vendor or model) is empty
        BadNumber,         // text in column is not a finite C-locale number
        NegativeNumber,    // text in column is below 0
        BadCount,          // text in column (vc) is not a whole number of at least 1
        DuplicateDriver    // same vendor and model (any letter case) as the row at otherLine
    };
    Q_ENUM(Reason)

    struct Problem
    {
        int line = 0; // where the record starts, counted from 1; 0 for the whole file
        Reason reason = Reason::NoHeader;
        QString column; // the column concerned, if any
        QString text;   // the offending text, if any
        int otherLine = 0;
    };

    // One driver of a table.
    struct Row
    {
        int line = 0; // where it was read; 0 for rows that were not read from a file
        Speaker speaker;
        QString splRef;
        QString sourceUrl;
        QString note;
    };

    struct Result
    {
        bool refused = false; // then rows is empty and the one problem says why
        QList<Row> rows;
        QList<Problem> problems;
    };

    // The columns write() writes, in order.
    static QStringList columns();
    static qint64 maxFileSize() { return 64 * 1024 * 1024; }

    static Result read(const QByteArray &data);
    static Result readFile(const QString &path);

    // Every column, numbers as in the database files (C locale, 6 significant digits),
    // 0 as an empty field, LF line ends, no byte order mark. read() gives the same
    // rows back.
    static QByteArray write(const QList<Row> &rows);
    static bool writeFile(const QString &path, const QList<Row> &rows, QString *error = nullptr);

    // A row as a database entry (the record's element with the provenance attributes
    // added) and back.
    static DatabaseEntry toEntry(const Row &row);
    static Row fromEntry(const DatabaseEntry &entry);

    // Reads the file and stores its rows in the user database in one write, each
    // replacing the entries of its vendor and model as SpeakerDatabase::insertOrReplace
    // does. False when the file was refused or the database could not be written (it
    // is then unchanged); result, when given, says what was read.
    static bool importIntoUserDatabase(const QString &path, Result *result = nullptr);
    // Writes every valid entry of the user database, in file order.
    static bool exportUserDatabase(const QString &path, QString *error = nullptr);
};
