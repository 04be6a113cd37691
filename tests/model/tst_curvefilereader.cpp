/*
 * Qt Test cases for CurveFileReader, which turns the text of a frequency response or impedance
 * file into points with rising frequencies, with phase when the file has it. parse takes the bytes
 * and a Kind, and read takes a path. Both return a Result whose error holds a Reason and, for
 * content problems, the line where it was found. The tests cover the layouts to accept, each
 * reason for refusing a file whole, the size limit from maxFileSize, and failures to open the
 * file.
 */
#include "model/curvefilereader.h"
#include "testenvironment.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(CurveFileReader::Reason)
Q_DECLARE_METATYPE(CurveFileReader::Kind)

namespace {

using Reader = CurveFileReader;
using Reason = CurveFileReader::Reason;

// "f value phase" triples, or pairs when the file has no phase.
QString pointsText(const Reader::Result &result)
{
    // QString::number prints 80.0 as 80, so the expected strings show whole values without
    // decimals, as in the exponent row where +8.0E1 reads back as 80.
    QStringList rows;
    for (const Reader::Point &p : result.points) {
        QString row = QString::number(p.frequency) + QLatin1Char(' ') + QString::number(p.value);
        if (result.hasPhase)
            row += QLatin1Char(' ') + QString::number(p.phase);
        rows << row;
    }
    return rows.join(QLatin1String("; "));
}

} // namespace

class TestCurveFileReader : public QObject
{
    Q_OBJECT

private slots:
    // What measurement programs and crossover tools write.
    void reads_data()
    {
        // A comma must split fields in the commas row but act as a decimal comma beside
        // semicolons, tabs or spaces. Comment lines and text headers before the data are skipped.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("points");
        QTest::newRow("blanks") << QByteArray("10 80.5 -12\n20  81\t-30.25\n")
                                << "10 80.5 -12; 20 81 -30.25";
        QTest::newRow("two columns") << QByteArray("10 80\n20 81\n") << "10 80; 20 81";
        QTest::newRow("comments and header")
            << QByteArray("* Ventaro\n; REW\n# a note\n' old\n\"quoted\"\n\n  Freq(Hz) SPL(dB) "
                          "Phase(deg)\n10 80 1\n  * late comment\n20 81 2\n")
            << "10 80 1; 20 81 2";
        QTest::newRow("commas") << QByteArray("Freq,SPL,Phase\n10,80.5,-1\n20, 81 ,-2\n")
                                << "10 80.5 -1; 20 81 -2";
        // The trailing semicolon on the second row must not count as a fourth column.
        QTest::newRow("semicolons with decimal commas")
            << QByteArray("10,5;80,25;-1,5\n20;81;-2;\n") << "10.5 80.25 -1.5; 20 81 -2";
        QTest::newRow("tabs with decimal commas")
            << QByteArray("10,5\t80,25\t-1\n20\t81,5\t-2\n") << "10.5 80.25 -1; 20 81.5 -2";
        QTest::newRow("spaces with decimal commas")
            << QByteArray("10,5 80,25\n20 81,5\n") << "10.5 80.25; 20 81.5";
        QTest::newRow("CRLF and BOM")
            << QByteArray("\xEF\xBB\xBF* x\r\n10 80 1\r\n20 81 2\r\n") << "10 80 1; 20 81 2";
        QTest::newRow("CR alone") << QByteArray("10 80\r20 81\r") << "10 80; 20 81";
        QTest::newRow("exponents and signs")
            << QByteArray("1e1 +8.0E1 -1.5e+1\n2.0e1 81 1e-3\n") << "10 80 -15; 20 81 0.001";
        QTest::newRow("no final line end") << QByteArray("10 80\n20 81") << "10 80; 20 81";
        // A header holding a Latin-1 byte is still skipped, not refused as NotText.
        QTest::newRow("Latin-1 header") << QByteArray("Freq Phase(\xB0)\n10 80\n") << "10 80";
    }
    void reads()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, points);
        const Reader::Result result = Reader::parse(bytes, Reader::Kind::Frd);
        QVERIFY2(result.ok(), qPrintable(QString::number(int(result.error.reason))));
        QCOMPARE(pointsText(result), points);
    }

    // Refused whole, with the line that is wrong.
    void refuses_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<Reader::Kind>("kind");
        QTest::addColumn<Reason>("reason");
        QTest::addColumn<int>("line");
        const auto frd = Reader::Kind::Frd;
        QTest::newRow("binary") << QByteArray("10 80\n\x7f\x45LF\x02\x01\x01\0\0", 14) << frd
                                << Reason::NotText << 2;
        QTest::newRow("NUL in a row")
            << QByteArray("10 80\n20 8\0001\n", 12) << frd << Reason::NotText << 2;
        QTest::newRow("UTF-16") << QByteArray("\xFF\xFE\x31\x00\x30\x00", 6) << frd
                                << Reason::NotText << 1;
        QTest::newRow("NaN") << QByteArray("10 80\n20 nan 0\n") << frd << Reason::NotNumber << 2;
        QTest::newRow("infinity") << QByteArray("10 inf\n") << frd << Reason::NotNumber << 1;
        QTest::newRow("too large a number")
            << QByteArray("* x\n10 1e400\n") << frd << Reason::NotNumber << 2;
        // Unlike header lines before the data, a word after data rows is refused as NotNumber.
        QTest::newRow("word after the data")
            << QByteArray("10 80\n20 81\nend\n") << frd << Reason::NotNumber << 3;
        QTest::newRow("stray character")
            << QByteArray("10 80dB\n") << frd << Reason::NotNumber << 1;
        QTest::newRow("one column")
            << QByteArray("Freq\n10\n20\n") << frd << Reason::TooFewColumns << 2;
        QTest::newRow("four columns")
            << QByteArray("10 80 1 2\n") << frd << Reason::TooManyColumns << 1;
        QTest::newRow("columns change")
            << QByteArray("10 80 1\n20 81\n") << frd << Reason::ColumnCountChanged << 2;
        QTest::newRow("falling frequencies")
            << QByteArray("10 80\n20 81\n15 82\n") << frd << Reason::FrequencyNotRising << 3;
        QTest::newRow("repeated frequency")
            << QByteArray("10 80\n10 81\n") << frd << Reason::FrequencyNotRising << 2;
        QTest::newRow("zero frequency")
            << QByteArray("0 80\n") << frd << Reason::FrequencyNotAbove0 << 1;
        QTest::newRow("negative impedance") << QByteArray("10 8 0\n20 -1 0\n") << Reader::Kind::Zma
                                            << Reason::NegativeImpedance << 2;
        QTest::newRow("empty") << QByteArray() << frd << Reason::NoData << 0;
        QTest::newRow("comments only")
            << QByteArray("* a\n# b\nFreq SPL\n") << frd << Reason::NoData << 0;
        QTest::newRow("100 MB on one line")
            << QByteArray(100 * 1000 * 1000, '1') << frd << Reason::TooLarge << 1;
        // 12 bytes of data plus maxFileSize spaces, so the third line is where the total passes
        // the limit.
        QTest::newRow("just over 1 MiB on the third line")
            << QByteArray("10 80\n20 81\n") + QByteArray(Reader::maxFileSize(), ' ') << frd
            << Reason::TooLarge << 3;
        // 10^6 short rows are more than 1 MiB; 10^6 blank lines are not, but too many.
        QByteArray rows;
        for (int i = 1; i <= 1000000; ++i)
            rows += "1 2\n";
        QTest::newRow("a million rows") << rows << frd << Reason::TooLarge << 262145;
        QTest::newRow("a million lines")
            << QByteArray(1000000, '\n') << frd << Reason::TooManyLines << 100001;
    }
    void refuses()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(Reader::Kind, kind);
        QFETCH(Reason, reason);
        QFETCH(int, line);
        // Every refusal must leave points empty and keep the error text to at most 40 characters.
        const Reader::Result result = Reader::parse(bytes, kind);
        QCOMPARE(result.error.reason, reason);
        QCOMPARE(result.error.line, line);
        QVERIFY(result.points.isEmpty());
        QVERIFY(result.error.text.size() <= 40);
    }

    // The padding lines are 34 bytes, so the loop ends below the limit minus 6, which leaves room
    // for the 6-byte data row. Newlines then fill the file to exactly maxFileSize, and a file of
    // that size must still be accepted.
    void accepts1MiB()
    {
        QByteArray bytes;
        while (bytes.size() < Reader::maxFileSize() - 40)
            bytes += "* padding padding padding padding\n";
        bytes += "10 80\n";
        bytes += QByteArray(Reader::maxFileSize() - bytes.size(), '\n');
        QCOMPARE(bytes.size(), Reader::maxFileSize());
        const Reader::Result result = Reader::parse(bytes, Reader::Kind::Frd);
        QVERIFY(result.ok());
        QCOMPARE(result.points.size(), 1);
    }

    // From disk: the file's problem, a file that is not there, and a large file of
    // which only a little more than the limit is read.
    void readsFiles()
    {
        // QTemporaryDir removes the directory and its files when dir goes out of scope.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString good = dir.filePath(QStringLiteral("driver.zma"));
        QFile file(good);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("10 7.5 10\n100 6.2 -5\n");
        file.close();
        const Reader::Result read = Reader::read(good, Reader::Kind::Zma);
        QVERIFY(read.ok());
        QCOMPARE(pointsText(read), QStringLiteral("10 7.5 10; 100 6.2 -5"));

        const Reader::Result missing =
            Reader::read(dir.filePath(QStringLiteral("none.frd")), Reader::Kind::Frd);
        QCOMPARE(missing.error.reason, Reason::CannotOpen);
        QCOMPARE(missing.error.file.kind, FileError::Kind::NotFound);
        // A directory path must also fail with CannotOpen.
        const Reader::Result folder = Reader::read(dir.path(), Reader::Kind::Frd);
        QCOMPARE(folder.error.reason, Reason::CannotOpen);

        const QString large = dir.filePath(QStringLiteral("large.frd"));
        QFile big(large);
        QVERIFY(big.open(QIODevice::WriteOnly));
        QVERIFY(big.resize(64 * 1024 * 1024)); // sparse: zeros
        big.close();
        const Reader::Result tooLarge = Reader::read(large, Reader::Kind::Frd);
        QCOMPARE(tooLarge.error.reason, Reason::TooLarge);
        QCOMPARE(tooLarge.error.line, 1);
    }
};

VENTARO_TEST_GUILESS_MAIN(TestCurveFileReader)
#include "tst_curvefilereader.moc"
