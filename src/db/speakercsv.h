#pragma once

#include "db/databaseentry.h"
#include "model/fileerror.h"
#include "model/speaker.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

// Driver tables as CSV (RFC 4180: comma separated, fields with commas, quotes or line
// ends in double quotes, a quote inside doubled), UTF-8 with or without a byte order
// mark, LF, CRLF or CR line ends (lines are counted the same for all three). The first
// line names the columns, in any order and any letter case:
//
//   vendor, model                  required, non-empty
//   fs, vas, re, qts, sd, z, qms, qes, spl, pe, le, xmax, bl, dia, displacement
//                                  in the record's units (Hz, litres, ohm, m^2, dB, W,
//                                  mH, mm, T*m, m, litres); C-locale numbers; empty = not
//                                  published, read as 0
//   vc                             voice coils, a whole number; empty reads as 1
//   spl_ref, source_url, note      where the values come from: kept in the database as
//                                  attributes of the driver's element
//
// Missing parameter columns read as empty. Blanks around a field are dropped. A row
// that is wrong in any way is skipped whole and reported with its line number; a file
// without a usable header line is refused. Two rows of one driver are two rows whose
// names are the same once stored: cleaned of what the database cannot hold
// (XmlText::clean), in any letter case; the later one is skipped and reported.
//
// What a file may cost is bounded before it is parsed further: the header names at most
// maxColumns() columns, no line is longer than maxLineLength() characters, a table has
// at most maxRows() rows, and the first maxProblems() problems are kept (the others
// only counted).
class SpeakerCsv
{
    Q_GADGET

public:
    enum class Reason
    {
        // The whole file is refused:
        CannotOpen,        // the file cannot be read (Result::file says why)
        TooLarge,          // larger than maxFileSize()
        NotUtf8,           // the line holds bytes that are not UTF-8
        NoHeader,          // no first line naming the vendor and model columns
        DuplicateColumn,   // column names the same column twice
        TooManyColumns,    // the header names more than maxColumns() (text: how many)
        TooManyRows,       // more than maxRows() rows; line: the first one too many
        LineTooLong,       // a line longer than maxLineLength(); in a row, only the row is
                           // skipped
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
        DuplicateDriver,   // same vendor and model (any letter case) as the row at otherLine
        SameAfterCleaning  // the same vendor and model as the row at otherLine once cleaned
                           // for the database (characters it cannot hold replaced, any case)
    };
    Q_ENUM(Reason)

    struct Problem
    {
        int line = 0; // where the record starts, counted from 1; 0 for the whole file
        Reason reason = Reason::NoHeader;
        QString column; // the column concerned, if any
        QString text;   // the offending text, if any, cut to its first 60 characters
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
        // The first maxProblems() problems, in file order; omittedProblems counts the rest.
        QList<Problem> problems;
        qsizetype omittedProblems = 0;
        // Rows skipped: each is reported by at least one problem (kept or counted).
        qsizetype skippedRows = 0;
        // CannotOpen: why (no such file, not a regular file, no permission...).
        FileError file;
        // importIntoUserDatabase: how many drivers were stored.
        qsizetype stored = 0;
    };

    // The columns write() writes, in order.
    static QStringList columns();
    static qint64 maxFileSize() { return 64 * 1024 * 1024; }
    // The 20 columns we know leave room for as many of others' own.
    static int maxColumns() { return 256; }
    static int maxLineLength() { return 64 * 1024; }
    // Several times the drivers a database file can hold (DatabaseReader::maxBytes).
    static int maxRows() { return 1000 * 1000; }
    static int maxProblems() { return 10000; }

    static Result read(const QByteArray &data);
    static Result readFile(const QString &path);

    // Every column, numbers as in the database files (C locale, 6 significant digits),
    // 0 as an empty field, LF line ends, no byte order mark. read() gives the same
    // rows back.
    static QByteArray write(const QList<Row> &rows);
    // Saved as every file of ours is (XmlWriter::save): what is at path is replaced only
    // when it is a regular file.
    static bool writeFile(const QString &path, const QList<Row> &rows, FileError *error = nullptr);

    // A row as a database entry (the record's element with the provenance attributes
    // added) and back.
    static DatabaseEntry toEntry(const Row &row);
    static Row fromEntry(const DatabaseEntry &entry);

    // Reads the file and stores its rows in the user database in one write, each
    // replacing the entries of its vendor and model as SpeakerDatabase::insertOrReplace
    // does. False when the file was refused or the database could not be written (it
    // is then unchanged); result, when given, says what was read and how many drivers
    // were stored.
    static bool importIntoUserDatabase(const QString &path, Result *result = nullptr);
    // Writes every valid entry of the user database, in file order.
    static bool exportUserDatabase(const QString &path, FileError *error = nullptr);
};
