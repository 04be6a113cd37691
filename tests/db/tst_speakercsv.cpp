/*
 * Tests the reader and writer of driver tables in CSV, and their import into and export from the
 * user speaker database. Most parsing cases are table-driven: parse_data pairs input bytes with
 * short text summaries of the expected rows and problems, in order, and with whether the whole
 * table is refused; parse compares them with what SpeakerCsv::read returns. The remaining cases
 * check problem details, line ends, bounds, the fuzz corpus, FIFOs, each column's field, round
 * trips, and the packaged XML built from the shipped table. initTestCase points the packaged
 * database at a file in the temporary folder that no test writes, and init deletes the user
 * database before every test.
 */
#include "db/speakercsv.h"

#include "csvproperty.h"
#include "db/speakerdatabase.h"
#include "testenvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaEnum>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

// Returns an empty array when the file cannot be opened, so a missing file reads the same as an
// empty one.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// On failure the test macros record it and return from this helper only; the calling test carries
// on but is marked failed.
void writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(data), data.size());
}

// Seventeen significant digits give back any double exactly, so comparisons catch differences a
// shorter format would hide: 0.4 becomes 0.40000000000000002, while 30 stays 30 because 'g' drops
// trailing zeros.
QString exact(double value)
{
    return QString::number(value, 'g', 17);
}

// What the parsing cases compare: line, names, fs, vas, qts, vc and note of a row.
QString summary(const SpeakerCsv::Row &row)
{
    // Example: "2:Acme|W1|30|50|0.40000000000000002|2|n". The line number is joined to the vendor
    // by a colon and the other fields by bars; a note that spans lines keeps its newline.
    const Speaker &s = row.speaker;
    return QStringList({QString::number(row.line) + ":" + s.getVendor(), s.getModel(),
                        exact(s.getFs()), exact(s.getVas()), exact(s.getQts()),
                        QString::number(s.getVc()), row.note})
        .join('|');
}

// "line:Reason[:column]"
QString summary(const SpeakerCsv::Problem &problem)
{
    // The reason's enumerator name comes from the meta-object, so a problem reads like
    // "4:BadNumber:vas", or "2:TooFewFields" when it names no column.
    QString text = QString::number(problem.line) + ":" +
                   QMetaEnum::fromType<SpeakerCsv::Reason>().valueToKey(int(problem.reason));
    if (!problem.column.isEmpty())
        text += ":" + problem.column;
    return text;
}

// Works for rows and problems alike through the summary overloads and keeps their order, so each
// comparison also checks the order.
template <typename T>
QStringList summaries(const QList<T> &list)
{
    QStringList texts;
    for (const T &item : list)
        texts << summary(item);
    return texts;
}

// Everything a row holds, numbers exactly.
QStringList everything(const SpeakerCsv::Row &row)
{
    // The order is fixed: the two names, then fifteen numbers (fs through displacement), then vc,
    // splRef, sourceUrl and note.
    const Speaker &s = row.speaker;
    QStringList list = {s.getVendor(), s.getModel()};
    for (double v : {s.getFs(), s.getVas(), s.getRe(), s.getQts(), s.getSd(), s.getZ(), s.getQms(),
                     s.getQes(), s.getSpl(), s.getPe(), s.getLe(), s.getXmax(), s.getBl(),
                     s.getDia(), s.getDisplacement()})
        list << exact(v);
    // vc comes after all the numbers, so in everyColumn the expected "2" follows dia and
    // displacement, although the CSV has vc before dia.
    return list << QString::number(s.getVc()) << row.splRef << row.sourceUrl << row.note;
}

QList<QStringList> everything(const QList<SpeakerCsv::Row> &rows)
{
    QList<QStringList> list;
    for (const SpeakerCsv::Row &row : rows)
        list << everything(row);
    return list;
}

const QByteArray head = "vendor,model,fs,vas,qts,vc,note\n";

} // namespace

class TestSpeakerCsv : public QObject
{
    Q_OBJECT

private:
    // One folder for the whole test case, deleted with the object; it holds the packaged database
    // path, the FIFO, and the import and export files.
    QTemporaryDir dir;

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        // No packaged database may take part in what these tests write.
        SpeakerDatabase::setPackagedDatabaseCandidates({dir.filePath("none.xml")});
    }

    // Every test starts without user drivers, so the stored list in importIntoUserDatabase and
    // vendors() in failedImportKeepsDatabase see only what that test inserted.
    void init() { QFile::remove(SpeakerDatabase::userDatabasePath()); }

    void cleanupTestCase()
    {
        // Removes the whole app-local data folder recursively, not only the user database file
        // that init deletes.
        QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation))
            .removeRecursively();
    }

    // Cases up to "empty file" keep the table: bad rows are skipped and reported while good rows
    // are kept. From "empty file" on, the table is refused and yields no rows at all.
    void parse_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QStringList>("problems");
        QTest::addColumn<bool>("refused");

        // qts 0.4 shows as its exact 17 digits; vc 2 is kept as given.
        QTest::newRow("plain") << head + "Acme,W1,30,50,0.4,2,n\n"
                               << QStringList{"2:Acme|W1|30|50|0.40000000000000002|2|n"}
                               << QStringList() << false;
        QTest::newRow("byte order mark, CRLF, no final line end")
            << QByteArray("\xEF\xBB\xBFvendor,model,fs,vas,qts,vc,note\r\nAcme,W1,30,50,0.5,1,a\r\n"
                          "B,W2,40,20,0.25,,b")
            << QStringList{"2:Acme|W1|30|50|0.5|1|a", "3:B|W2|40|20|0.25|1|b"} << QStringList()
            << false;
        QTest::newRow("quotes: commas, doubled quotes, line ends")
            << head +
                   "\"Acme, Inc.\",\"10\"\" \"\"sub\"\"\",30,50,0.5,1,\"two\r\nlines, \"\"q\"\"\"\n"
                   "B,W2,40,20,0.25,1, \"spaced\" \n"
            << QStringList{"2:Acme, Inc.|10\" \"sub\"|30|50|0.5|1|two\nlines, \"q\"",
                           "4:B|W2|40|20|0.25|1|spaced"}
            << QStringList() << false;
        // A quote that does not open a field is kept literally, so a model like 10" woofer needs
        // no quoting.
        QTest::newRow("a quote inside an unquoted field is text")
            << head + "Acme,10\" woofer,30,50,0.5,1,\n"
            << QStringList{"2:Acme|10\" woofer|30|50|0.5|1|"} << QStringList() << false;
        // An empty or blank number field reads as 0 (fs and vas here), and an empty vc reads as 1.
        QTest::newRow("empty fields: 0, and vc 1")
            << head + "Acme,W1,,  ,0.5,,\n"
            << QStringList{"2:Acme|W1|0|0|0.5|1|"} << QStringList() << false;
        QTest::newRow("blank lines and empty rows are skipped")
            << "\n" + head + "\n,,,,,,\n\"\",,,,,,\nAcme,W1,30,50,0.5,1,x\n\n\n"
            << QStringList{"6:Acme|W1|30|50|0.5|1|x"} << QStringList() << false;
        QTest::newRow("bad numbers")
            << head + "A,1,abc,50,0.5,1,\nA,2,\"27,5\",50,0.5,1,\nA,3,30,nan,inf,1,\n"
                      "A,4,30,1e400,0.5,1,\nA,5,0x1e,50,0.5,1,\nA,6,3e1,5E1,.5,1,ok\n"
                      "A,7,30 Hz,50,0.5,1,\n"
            << QStringList{"7:A|6|30|50|0.5|1|ok"}
            << QStringList{"2:BadNumber:fs",  "3:BadNumber:fs",  "4:BadNumber:vas",
                           "4:BadNumber:qts", "5:BadNumber:vas", "6:BadNumber:fs",
                           "8:BadNumber:fs"}
            << false;
        // A negative fs is refused, but -0 is accepted and its vas summarises as 0.
        QTest::newRow("negative numbers")
            << head + "A,1,-30,50,0.5,1,\nA,2,30,-0,0.5,1,\n"
            << QStringList{"3:A|2|30|0|0.5|1|"} << QStringList{"2:NegativeNumber:fs"} << false;
        // vc must be a positive whole number: 0, 2.5, -1 and x are refused, and 4 is kept.
        QTest::newRow("voice coils")
            << head + "A,1,30,50,0.5,0,\nA,2,30,50,0.5,2.5,\nA,3,30,50,0.5,-1,\nA,4,30,50,0.5,x,\n"
                      "A,5,30,50,0.5,4,\n"
            << QStringList{"6:A|5|30|50|0.5|4|"}
            << QStringList{"2:BadCount:vc", "3:BadCount:vc", "4:BadCount:vc", "5:BadCount:vc"}
            << false;
        // Three fields under a seven-column header and eight fields are both problems; seven
        // fields with an empty last one are fine.
        QTest::newRow("field counts") << head + "A,1,30\nA,2,30,50,0.5,1,,\nA,3,30,50,0.5,1,\n"
                                      << QStringList{"4:A|3|30|50|0.5|1|"}
                                      << QStringList{"2:TooFewFields", "3:TooManyFields"} << false;
        QTest::newRow("fields beyond the columns behind empty ones")
            << QByteArray("vendor,model\n,,1\n , ,\"\",\" \"\n") << QStringList()
            << QStringList{"2:TooManyFields"} << false;
        QTest::newRow("missing names")
            << head + ",W1,30,50,0.5,1,\nA,,30,50,0.5,1,\n\" \",\"\",30,50,0.5,1,\n"
            << QStringList()
            << QStringList{"2:MissingName:vendor", "3:MissingName:model", "4:MissingName:vendor",
                           "4:MissingName:model"}
            << false;
        // The first spelling is kept; the later row, equal except for letter case, is reported and
        // skipped.
        QTest::newRow("duplicate driver, any letter case")
            << head + "Acme,W1,30,50,0.5,1,first\nACME,w1,40,50,0.5,1,second\n"
            << QStringList{"2:Acme|W1|30|50|0.5|1|first"} << QStringList{"3:DuplicateDriver"}
            << false;
        // The database holds names cleaned of what XML cannot carry: these three would be
        // one driver there.
        QTest::newRow("the same driver once the names are cleaned")
            << head + "Acme,W8\a,30,50,0.5,1,\nAcme,W8\x01,31,50,0.5,1,\nacme,w8\x1b,32,50,0.5,1,\n"
                      "Acme,W8\t,33,50,0.5,1,\n"
            << QStringList{"2:Acme|W8\a|30|50|0.5|1|", "5:Acme|W8|33|50|0.5|1|"}
            << QStringList{"3:SameAfterCleaning", "4:SameAfterCleaning"} << false;
        // The first row keeps its model unchanged, as the expected QChar(0xfffe) shows. The next
        // two rows, one with the vendor in another case, are reported as SameAfterCleaning rather
        // than DuplicateDriver.
        QTest::newRow("the same driver, cleaned and in another case")
            << QByteArray("vendor,model\nA,\xef\xbf\xbe\nA,\xef\xbf\xbd\na,\xef\xbf\xbf\n")
            << QStringList{QString("2:A|") + QChar(0xfffe) + "|0|0|0|1|"}
            << QStringList{"3:SameAfterCleaning", "4:SameAfterCleaning"} << false;
        QTest::newRow("a line too long: the row is skipped")
            << head + "A,1,30,50,0.5,1,\"" + QByteArray(70000, 'n') + "\"\nA,2,30,50,0.5,1,\"a\n" +
                   QByteArray(70000, 'n') + "\"\nA,3,30,50,0.5,1,\n"
            << QStringList{"5:A|3|30|50|0.5|1|"} << QStringList{"2:LineTooLong", "3:LineTooLong"}
            << false;
        QTest::newRow("unterminated quote")
            << head + "A,1,30,50,0.5,1,\nA,\"2,30,50,0.5,1,\nA,3,30,50,0.5,1,\n"
            << QStringList{"2:A|1|30|50|0.5|1|"} << QStringList{"3:UnterminatedQuote"} << false;
        QTest::newRow("text after a closing quote")
            << head + "A,\"1\"x,30,50,0.5,1,\nA,2,30,50,0.5,1,\n"
            << QStringList{"3:A|2|30|50|0.5|1|"} << QStringList{"2:TextAfterQuote"} << false;
        QTest::newRow("header: any order and case, columns missing, unknown ones ignored")
            << QByteArray(" Model , VENDOR ,FS,colour,Note\nW1,Acme,30,red,n\n")
            << QStringList{"2:Acme|W1|30|0|0|1|n"} << QStringList{"1:UnknownColumn:colour"}
            << false;

        QTest::newRow("empty file")
            << QByteArray() << QStringList() << QStringList{"0:NoHeader"} << true;
        QTest::newRow("blank lines only")
            << QByteArray("\n\r\n") << QStringList() << QStringList{"0:NoHeader"} << true;
        QTest::newRow("no header, data first")
            << QByteArray("Acme,W1,30,50,0.5,1,n\n") << QStringList() << QStringList{"1:NoHeader"}
            << true;
        // A header needs both vendor and model; vendor alone is refused.
        QTest::newRow("header without model") << QByteArray("vendor,fs\nAcme,30\n") << QStringList()
                                              << QStringList{"1:NoHeader"} << true;
        QTest::newRow("header with an unterminated quote")
            << QByteArray("vendor,\"model\n") << QStringList() << QStringList{"1:NoHeader"} << true;
        // fs and FS are the same column, so it is reported under its lowercase name and the table
        // is refused.
        QTest::newRow("column named twice")
            << QByteArray("vendor,model,fs,FS\nA,1,30,30\n") << QStringList()
            << QStringList{"1:DuplicateColumn:fs"} << true;
        QTest::newRow("not UTF-8") << head + "A,1,30,50,0.5,1,\nA,M\xfcller,30,50,0.5,1,\n"
                                   << QStringList() << QStringList{"3:NotUtf8"} << true;
        // Two named columns plus 255 more make 257, one more than the next case's 256, which are
        // accepted with 254 UnknownColumn problems.
        QTest::newRow("too many columns")
            << "vendor,model" + QByteArray(",x").repeated(255) + "\nA,1" +
                   QByteArray(",").repeated(255)
            << QStringList() << QStringList{"1:TooManyColumns"} << true;
        QTest::newRow("as many columns as may be")
            << "vendor,model" + QByteArray(",x").repeated(254) + "\nA,1" +
                   QByteArray(",").repeated(254) + "\n"
            << QStringList{"2:A|1|0|0|0|1|"} << QStringList(254, "1:UnknownColumn:x") << false;
        QTest::newRow("a header of empty columns")
            << "\n\n" + QByteArray(4 * 1024 * 1024, ',') + "\nA,1\n"
            << QStringList() << QStringList{"3:LineTooLong"} << true;
        QTest::newRow("a header line too long")
            << "vendor,model,\"" + QByteArray(70000, 'x') + "\"\nA,1,2\n"
            << QStringList() << QStringList{"1:LineTooLong"} << true;
    }

    // Rows and problems are compared as ordered summary lists, so a change of order or line number
    // fails just like a wrong value.
    void parse()
    {
        QFETCH(QByteArray, data);
        QFETCH(QStringList, rows);
        QFETCH(QStringList, problems);
        QFETCH(bool, refused);

        const SpeakerCsv::Result result = SpeakerCsv::read(data);
        QCOMPARE(summaries(result.rows), rows);
        QCOMPARE(summaries(result.problems), problems);
        QCOMPARE(result.refused, refused);
    }

    void problemDetails()
    {
        const SpeakerCsv::Result result =
            SpeakerCsv::read(head +
                             "A,1,30,50,0.5,1,\nA,2,\"27,5\",50,0.5,1,\nA,3\na,1,30,50,"
                             "0.5,1,\nA,4,30," +
                             QByteArray(1000, '9') +
                             "x,0.5,1,\nA,5\a,30,50,0.5,1,\n"
                             "a,5\x01,30,50,0.5,1,\n");
        // text holds what the problem concerns: the bad number itself, or for TooFewFields the
        // count of fields found. otherLine is the earlier row a duplicate matches.
        QCOMPARE(result.problems.size(), 5);
        QCOMPARE(result.problems[0].text, "27,5");
        QCOMPARE(result.problems[1].text, "2"); // fields found
        QCOMPARE(result.problems[2].otherLine, 2);
        // The offending text, cut short.
        QCOMPARE(result.problems[3].text, QString(60, '9') + QChar(0x2026));
        QCOMPARE(result.problems[4].line, 8);
        QCOMPARE(result.problems[4].otherLine, 7);
        QCOMPARE(result.skippedRows, 5);
    }

    // LF, CRLF and CR: the same lines for the same table.
    void lineEnds_data()
    {
        QTest::addColumn<QByteArray>("end");
        QTest::newRow("LF") << QByteArray("\n");
        QTest::newRow("CRLF") << QByteArray("\r\n");
        QTest::newRow("CR") << QByteArray("\r");
    }

    void lineEnds()
    {
        QFETCH(QByteArray, end);
        const QList<QByteArray> lines = {
            "vendor,model,fs,note", "A,1,30,\"two", "lines\"", "", "B,2,x,", "C,3,31,"};
        const SpeakerCsv::Result result = SpeakerCsv::read(lines.join(end) + end);
        QCOMPARE(summaries(result.rows),
                 QStringList({"2:A|1|30|0|0|1|two\nlines", "6:C|3|31|0|0|1|"}));
        QCOMPARE(summaries(result.problems), QStringList{"5:BadNumber:fs"});

        // The first byte that is not UTF-8 is on line 4, whatever ends the lines.
        const QList<QByteArray> bad = {"vendor,model", "A,1", "B,2", "C,M\xfcller", "D,4"};
        // This input has no final line end, unlike the first table.
        const SpeakerCsv::Result refused = SpeakerCsv::read(bad.join(end));
        QVERIFY(refused.refused);
        QCOMPARE(summaries(refused.problems), QStringList{"4:NotUtf8"});
    }

    // What a table may cost is bounded: the problems kept, the rows read.
    void bounds()
    {
        QByteArray many = "vendor,model,fs\n";
        for (int i = 0; i < 50000; ++i)
            many += "A," + QByteArray::number(i) + ",x\n";
        const SpeakerCsv::Result bad = SpeakerCsv::read(many);
        QVERIFY(!bad.refused);
        QCOMPARE(bad.problems.size(), SpeakerCsv::maxProblems());
        QCOMPARE(bad.omittedProblems, 50000 - SpeakerCsv::maxProblems());
        QCOMPARE(bad.skippedRows, 50000);
        QCOMPARE(bad.problems.last().line, SpeakerCsv::maxProblems() + 1);

        // A row too many refuses the table, wherever it stands.
        const QByteArray tooMany =
            "vendor,model\n" + QByteArray("a,b\n").repeated(SpeakerCsv::maxRows() + 1);
        const SpeakerCsv::Result refused = SpeakerCsv::read(tooMany);
        QVERIFY(refused.refused);
        QCOMPARE(summaries(refused.problems),
                 QStringList{QString::number(SpeakerCsv::maxRows() + 2) + ":TooManyRows"});
        QCOMPARE(refused.omittedProblems, 0);
    }

    // Every row of a table is stored or reported: checked on the seeds and the inputs that
    // once failed of the CSV fuzz target, the same property it checks.
    void fuzzCorpusProperty_data()
    {
        // QVERIFY in a data function fails the test when either folder is missing or empty.
        QTest::addColumn<QString>("file");
        for (const char *folder : {"corpus/csv", "regressions/csv"}) {
            const QDir dir(QStringLiteral(VENTARO_FUZZ_DIR "/") + folder);
            const QStringList files = dir.entryList(QDir::Files, QDir::Name);
            QVERIFY(!files.isEmpty());
            for (const QString &file : files)
                QTest::addRow("%s/%s", folder, qPrintable(file)) << dir.filePath(file);
        }
    }

    void fuzzCorpusProperty()
    {
        QFETCH(QString, file);
        // check returns an empty text when the property holds, and a message otherwise; it uses
        // two files in the temporary folder.
        const QString failure = CsvProperty::check(readFile(file), dir.filePath("property.csv"),
                                                   dir.filePath("property.xml"));
        // The reset comes before QVERIFY2 because a failed check returns at once; done afterwards,
        // a failure would leave the path set for the tests that follow.
        SpeakerDatabase::setUserDatabasePath(QString());
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }

    // A table named that is a FIFO is refused without waiting for a writer.
    void fifoIsNotRead()
    {
        // Opening a FIFO for reading would block until a writer came. readFile must instead report
        // CannotOpen, with the kind and node telling why.
        const QString fifo = dir.filePath("table.fifo");
        QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        const SpeakerCsv::Result result = SpeakerCsv::readFile(fifo);
        QVERIFY(result.refused);
        QCOMPARE(summaries(result.problems), QStringList{"0:CannotOpen"});
        QCOMPARE(result.file.kind, FileError::Kind::NotRegular);
        QCOMPARE(result.file.node, FileError::Node::Fifo);
        QCOMPARE(result.file.path, fifo);
    }

    // Every column lands in its field, in the record's units.
    void everyColumn()
    {
        // Every field has its own value, so any column mixed up with another shows in the
        // comparison. The final write must give back the same bytes: the column order, and the
        // quoted note that holds a comma.
        const QByteArray data =
            "vendor,model,fs,vas,re,qts,sd,z,qms,qes,spl,pe,le,xmax,bl,vc,dia,displacement,spl_ref,"
            "source_url,note\n"
            "Acme,W1,1.5,2.5,3.5,4.5,5.5,6.5,7.5,8.5,9.5,10.5,11.5,12.5,13.5,2,14.5,15.5,2.83V/1m,"
            "https://example.org/w1.pdf,\"datasheet, rev 2\"\n";
        const SpeakerCsv::Result result = SpeakerCsv::read(data);
        QVERIFY(result.problems.isEmpty());
        QCOMPARE(result.rows.size(), 1);
        QCOMPARE(everything(result.rows[0]), QStringList({"Acme",
                                                          "W1",
                                                          "1.5",
                                                          "2.5",
                                                          "3.5",
                                                          "4.5",
                                                          "5.5",
                                                          "6.5",
                                                          "7.5",
                                                          "8.5",
                                                          "9.5",
                                                          "10.5",
                                                          "11.5",
                                                          "12.5",
                                                          "13.5",
                                                          "14.5",
                                                          "15.5",
                                                          "2",
                                                          "2.83V/1m",
                                                          "https://example.org/w1.pdf",
                                                          "datasheet, rev 2"}));
        QCOMPARE(SpeakerCsv::write(result.rows), data);
    }

    // Written, then read again: the same rows; the text is fixed below.
    void roundTrip()
    {
        // Traced through the expected text: numbers are written with six significant digits
        // (123.456789 becomes 123.457, 0.000012 becomes 1.2e-05, 1234567 becomes 1.23457e+06).
        // Unset numbers come out empty, while vc is written as 1 for the rows that did not set it.
        // Fields holding a comma, a quote or a line end are quoted with doubled quotes, and "=1+1"
        // stays unquoted.
        QList<SpeakerCsv::Row> rows(3);
        rows[0].speaker.setVendor(QString::fromUtf8("Ørsted, \"Audio\""));
        rows[0].speaker.setModel("W10\nrev. B");
        rows[0].speaker.setFs(27.5);
        rows[0].speaker.setVas(123.456789); // 6 significant digits: 123.457
        rows[0].speaker.setSd(0.000012);
        rows[0].speaker.setPe(1234567);
        rows[0].speaker.setVc(2);
        rows[0].note = "line one\nline \"two\"";
        rows[1].speaker.setVendor("B");
        rows[1].speaker.setModel("=1+1");
        rows[1].speaker.setQts(0.38);
        rows[1].splRef = "1W/1m";
        rows[2].speaker.setVendor("C");
        rows[2].speaker.setModel("C1");

        const QByteArray written = SpeakerCsv::write(rows);
        QCOMPARE(written,
                 QByteArray("vendor,model,fs,vas,re,qts,sd,z,qms,qes,spl,pe,le,xmax,bl,vc,dia,"
                            "displacement,spl_ref,source_url,note\n"
                            "\"\xC3\x98rsted, \"\"Audio\"\"\",\"W10\nrev. B\",27.5,123.457,,,"
                            "1.2e-05,,,,,1.23457e+06,,,,2,,,,,\"line one\nline \"\"two\"\"\"\n"
                            "B,=1+1,,,,0.38,,,,,,,,,,1,,,1W/1m,,\n"
                            "C,C1,,,,,,,,,,,,,,1,,,,,\n"));
        const SpeakerCsv::Result read = SpeakerCsv::read(written);
        QVERIFY(read.problems.isEmpty());
        // The rows take the six-digit values that were written before they are compared with the
        // rows read back.
        rows[0].speaker.setVas(123.457);
        rows[0].speaker.setPe(1.23457e+06);
        QCOMPARE(everything(read.rows), everything(rows));
        QCOMPARE(read.rows[2].line, 6);
    }

    // The drivers shipped with the program read without a problem and come back the same.
    void shippedTableRoundTrip()
    {
        const SpeakerCsv::Result result =
            SpeakerCsv::readFile(QStringLiteral(VENTARO_SOURCE_DATA_DIR "/drivers.csv"));
        QCOMPARE(summaries(result.problems), QStringList());
        QVERIFY(result.rows.size() > 0);
        const SpeakerCsv::Result again = SpeakerCsv::read(SpeakerCsv::write(result.rows));
        QVERIFY(again.problems.isEmpty());
        QCOMPARE(everything(again.rows), everything(result.rows));
    }

    // data/ventaro_db.xml is what importing data/drivers.csv into an empty database gives.
    // With VENTARO_UPDATE_PACKAGED_DATABASE set it is written instead of compared
    // (cmake --build build --target update_packaged_database).
    void packagedDatabaseFromTable()
    {
        const QString csv = QStringLiteral(VENTARO_SOURCE_DATA_DIR "/drivers.csv");
        const QString xml = QStringLiteral(VENTARO_SOURCE_DATA_DIR "/ventaro_db.xml");
        SpeakerCsv::Result result;
        // init removed the user database, so this import starts from an empty one, as the XML file
        // must.
        QVERIFY(SpeakerCsv::importIntoUserDatabase(csv, &result));
        QCOMPARE(summaries(result.problems), QStringList());
        const QByteArray generated = readFile(SpeakerDatabase::userDatabasePath());
        // One speaker element per row read, so no row was dropped or merged on the way into XML.
        QVERIFY(generated.count("<speaker ") == result.rows.size());
        // When the variable is set, the file is written first and the comparison below then holds
        // by construction.
        if (qEnvironmentVariableIsSet("VENTARO_UPDATE_PACKAGED_DATABASE")) {
            writeFile(xml, generated);
            qInfo("wrote %s", qPrintable(xml));
        }
        QVERIFY2(readFile(xml) == generated,
                 "data/ventaro_db.xml differs from data/drivers.csv: regenerate it with "
                 "cmake --build build --target update_packaged_database");
    }

    // An import replaces the drivers it names, adds the others at the end, skips bad rows
    // and leaves the database alone when the file is refused.
    void importIntoUserDatabase()
    {
        const QString user = SpeakerDatabase::userDatabasePath();
        // Three drivers exist beforehand, inserted in this order.
        for (const char *name : {"Keep", "Acme", "Other"}) {
            Speaker s;
            s.setVendor(name);
            s.setModel("W1");
            s.setFs(20);
            QVERIFY(SpeakerDatabase::insertOrReplace(name, "W1", s));
        }
        const QString csv = dir.filePath("import.csv");
        writeFile(csv, "vendor,model,fs,note\nAcme,W1,35,new\nNew,N1,40,\nBad,B1,x,\n");
        SpeakerCsv::Result result;
        QVERIFY(SpeakerCsv::importIntoUserDatabase(csv, &result));
        QCOMPARE(summaries(result.problems), QStringList{"4:BadNumber:fs"});
        QCOMPARE(result.stored, 2);
        QStringList stored;
        for (const DatabaseEntry &entry : SpeakerDatabase::entries())
            stored << entry.vendor() + "/" + entry.model() + "/" + entry.attribute("fs") + "/" +
                          entry.attribute("note");
        QCOMPARE(stored,
                 QStringList({"Keep/W1/20/", "Other/W1/20/", "Acme/W1/35/new", "New/N1/40/"}));

        const QByteArray before = readFile(user);
        // With no header the table is refused and the import returns false; a missing file fails
        // with CannotOpen; neither changes a byte of the user database.
        writeFile(csv, "Acme,W1,50\n");
        QVERIFY(!SpeakerCsv::importIntoUserDatabase(csv, &result));
        QVERIFY(result.refused);
        QVERIFY(!SpeakerCsv::importIntoUserDatabase(dir.filePath("missing.csv"), &result));
        QCOMPARE(summaries(result.problems), QStringList{"0:CannotOpen"});
        QCOMPARE(readFile(user), before);
    }

    // All rows or none: a write that fails leaves the database as it was.
    void failedImportKeepsDatabase()
    {
        const QString user = SpeakerDatabase::userDatabasePath();
        Speaker s;
        s.setVendor("A");
        s.setModel("1");
        QVERIFY(SpeakerDatabase::insertOrReplace("A", "1", s));
        const QByteArray before = readFile(user);
        const QString csv = dir.filePath("big.csv");
        QByteArray data = "vendor,model,fs\n";
        for (int i = 0; i < 200; ++i)
            data += "V,M" + QByteArray::number(i) + ",30\n";
        writeFile(csv, data);

        // A full disk, as far as this process can tell.
        std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit saved;
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
        struct rlimit small = saved;
        // The limit is only 1024 bytes above the current file, so writing the 200 new entries
        // fails.
        small.rlim_cur = rlim_t(before.size() + 1024);
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        // The warning the failed write logs is expected, so it does not count as an unexpected
        // message.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("insertOrReplace.*could not write"));
        const bool imported = SpeakerCsv::importIntoUserDatabase(csv);
        // The limit is restored before the checks, because a failing check returns at once and
        // would leave the small limit on for the other tests.
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &saved), 0);

        QVERIFY(!imported);
        QCOMPARE(readFile(user), before);
        QCOMPARE(SpeakerDatabase::vendors(), QStringList{"A"});
    }

    // The user database, merged from the packaged one, exports to the table it was made
    // from: provenance included, invalid entries left out.
    void exportUserDatabase()
    {
        // The shipped XML is the packaged database only for this merge; afterwards the candidates
        // point back at the file no test writes.
        SpeakerDatabase::setPackagedDatabaseCandidates(
            {QStringLiteral(VENTARO_SOURCE_DATA_DIR "/ventaro_db.xml")});
        SpeakerDatabase::updateUserDatabase();
        SpeakerDatabase::setPackagedDatabaseCandidates({dir.filePath("none.xml")});
        QFile user(SpeakerDatabase::userDatabasePath());
        QVERIFY(user.open(QIODevice::ReadWrite));
        QByteArray data = user.readAll();
        // An entry without a vendor is appended straight into the XML file; entries() must list it
        // last, and the export must leave it out.
        data.replace("</speakers>", " <speaker model=\"no vendor\" fs=\"30\"/>\n</speakers>");
        QVERIFY(user.resize(0));
        QCOMPARE(user.write(data), data.size());
        user.close();
        const QList<DatabaseEntry> entries = SpeakerDatabase::entries();
        QVERIFY(!entries.isEmpty() && entries.last().model() == "no vendor");

        const QString csv = dir.filePath("export.csv");
        FileError error;
        QVERIFY2(SpeakerCsv::exportUserDatabase(csv, &error), qPrintable(error.detail));
        const SpeakerCsv::Result exported = SpeakerCsv::readFile(csv);
        const SpeakerCsv::Result shipped =
            SpeakerCsv::readFile(QStringLiteral(VENTARO_SOURCE_DATA_DIR "/drivers.csv"));
        QVERIFY(exported.problems.isEmpty());
        QCOMPARE(everything(exported.rows), everything(shipped.rows));

        // A folder that does not exist fails with NoFolder and a detail text that is not empty.
        QVERIFY(!SpeakerCsv::exportUserDatabase(dir.filePath("no/such/dir/x.csv"), &error));
        QCOMPARE(error.kind, FileError::Kind::NoFolder);
        QVERIFY(!error.detail.isEmpty());
    }
};

// The Q_OBJECT class is declared in this source file, so its moc output is included after it.
VENTARO_TEST_GUILESS_MAIN(TestSpeakerCsv)
#include "tst_speakercsv.moc"
