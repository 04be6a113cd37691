/*
 * Tests GnuplotExport. contents() turns a driver, its points and an optional Graph (quantity,
 * input power, chain, wiring, kept curves) into the bytes of a data file. write() stores those
 * bytes at a path and returns an ExportResult. Exact byte comparisons pin the header comments and
 * the number format. Gnuplot itself is run through runTool to read the written files back and
 * count what it takes as data. Files go into the shared temporary directory, which initTestCase
 * checks before any slot uses it.
 */
#include "export/gnuplotexport.h"
#include "exporttools.h"
#include "model/enclosureresponse.h"
#include "model/portedbox.h"
#include "testhelpers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// The Curve Plot file: exactly the chart's points, in a form Gnuplot reads.
class TestGnuplotExport : public QObject
{
    Q_OBJECT

private:
    // Kept for the object's lifetime and removed with it, so every slot can write its files here.
    QTemporaryDir dir;

    // A fixed ported design's response sampled from 10 to 1000, which gives the 201 points that
    // gnuplotPlotsTheCurve expects.
    static QList<QPointF> portedCurve()
    {
        const PortedBox box(1, 60, 28);
        return EnclosureResponse(driver(), box, 2).sample(10, 1000);
    }

private slots:
    void initTestCase() { QVERIFY(dir.isValid()); }

    void contents()
    {
        // These points fix the format: 81.5 stays as it is, -3.0000001 prints as "-3", and 1e-7
        // and 123456789 become "1e-07" and "1.23457e+08", six significant digits.
        const QList<QPointF> points = {{20, 81.5}, {1000, -3.0000001}, {1e-7, 123456789}};
        QCOMPARE(GnuplotExport::contents(driver("Acme", "W 8", 30, 50, 0.4), points),
                 QByteArray("# Ventaro plot: Acme W 8\n# freq., dB.\n"
                            "20 81.5\n1000 -3\n1e-07 1.23457e+08\n"));
        // With no points only the two header lines remain, and the non-ASCII names are written as
        // UTF-8.
        QCOMPARE(GnuplotExport::contents(driver("Hörwerk", "Ω", 30, 50, 0.4), {}),
                 QString("# Ventaro plot: Hörwerk Ω\n# freq., dB.\n").toUtf8());
    }

    // The analysis graphs name the chain and the wiring in front of the drivers, in the
    // command line's forms; the relative response has neither.
    void chainInTheHeader()
    {
        // The chain stages appear in their command-line forms "hp:butterworth:4:20" and
        // "peq:40:2:6.5". A series count of 2 with 4 drivers reads "2x2", and the unit line
        // becomes "mm peak" for excursion.
        GnuplotExport::Graph graph;
        graph.quantity = EnclosureAnalysis::Quantity::Excursion;
        graph.inputPower = 10;
        graph.chain.stages = {SignalStage::highPass(SignalStage::Family::Butterworth, 4, 20),
                              SignalStage::peakingEq(40, 2, 6.5)};
        graph.wiring.layout = Wiring::Layout::SeriesParallel;
        graph.wiring.seriesCount = 2;
        graph.wiring.seriesResistance = 0.25;
        graph.driverCount = 4;
        QCOMPARE(GnuplotExport::contents(driver("Acme", "W8", 30, 50, 0.4), {{20, 1.5}}, graph),
                 QByteArray("# Ventaro plot: Acme W8\n# excursion at 10 W input\n"
                            "# chain: hp:butterworth:4:20 peq:40:2:6.5\n"
                            "# wiring: 2x2, coils parallel, side-by-side, series resistance "
                            "0.25 ohm\n# freq., mm peak.\n20 1.5\n"));
        // For the response the chain line is left out, even though the same chain and wiring are
        // still set.
        graph.quantity = EnclosureAnalysis::Quantity::Response;
        QVERIFY(!GnuplotExport::contents(driver("Acme", "W8", 30, 50, 0.4), {}, graph)
                     .contains("chain"));
    }

    // A line break in a name would start a line of its own that Gnuplot reads as data.
    void namesStayInTheComment_data()
    {
        QTest::addColumn<QString>("model");
        // Each row puts "10 99" after a break, which would be read as a data row if it began a
        // line.
        QTest::newRow("line feed") << "W8\n10 99";
        QTest::newRow("carriage return") << "W8\r10 99";
        QTest::newRow("line separator") << QString("W8") + QChar(0x2028) + "10 99";
        QTest::newRow("backslash at the end") << "W8\\";
    }

    void namesStayInTheComment()
    {
        QFETCH(QString, model);
        const QByteArray text =
            GnuplotExport::contents(driver("Acme", model, 30, 50, 0.4), {{20, 1}, {30, 2}});
        const QList<QByteArray> lines = text.split('\n');
        // Splitting at '\n' gives five parts: two comments, two points and the empty piece after
        // the last line feed. Any break the name let through would raise the count.
        QCOMPARE(lines.size(), 5); // two comments, two points, and the final line feed
        QVERIFY(lines[0].startsWith("# Ventaro plot: Acme W8"));
        QCOMPARE(lines[2], QByteArray("20 1"));

        const QString path = dir.filePath("names.dat");
        QVERIFY(GnuplotExport::write(path, driver("Acme", model, 30, 50, 0.4), {{20, 1}, {30, 2}})
                    .ok());
        // stats counts the records gnuplot reads in column 2, and print writes that count to
        // stderr, which is why run.err is checked.
        const ToolRun run = runTool("gnuplot", {"-e", QString("stats '%1' using 2 nooutput; "
                                                              "print STATS_records")
                                                          .arg(path)});
        QVERIFY2(run.ok(), qPrintable(run.describe()));
        // Only the two real points count, so nothing from the name was read as data.
        QCOMPARE(run.err.trimmed(), QByteArray("2"));
    }

    // Gnuplot plots the file, and reads back exactly the chart's points.
    void gnuplotPlotsTheCurve()
    {
        const QList<QPointF> points = portedCurve();
        QCOMPARE(points.size(), 201);
        const QString data = dir.filePath("ported.dat");
        const QString png = dir.filePath("ported.png");
        QVERIFY(GnuplotExport::write(data, driver(), points).ok());

        const ToolRun plot =
            runTool("gnuplot",
                    {"-e", QString("set terminal png size 640,480; set output '%1'; set logscale "
                                   "x; plot '%2' using 1:2 with lines")
                               .arg(png, data)});
        // Besides exiting cleanly, gnuplot must print nothing to stderr, so no warnings about the
        // data.
        QVERIFY2(plot.ok() && plot.err.isEmpty(), qPrintable(plot.describe()));
        // The file must start with the PNG signature, which shows an image was actually written.
        QVERIFY(fileContents(png).startsWith("\x89PNG"));

        // Every value Gnuplot reads, at the precision of the file.
        const ToolRun table = runTool(
            "gnuplot", {"-e", QString("set table; plot '%1' using 1:2 with table").arg(data)});
        QVERIFY2(table.ok(), qPrintable(table.describe()));
        QList<QPointF> read;
        for (const QByteArray &line : table.out.split('\n')) {
            const QList<QByteArray> words = line.simplified().split(' ');
            // Table output also holds comments and blank lines, so only non-comment lines with
            // exactly two words are taken as points.
            if (words.size() == 2 && !line.startsWith('#'))
                read.append({words[0].toDouble(), words[1].toDouble()});
        }
        QCOMPARE(read.size(), points.size());
        for (int i = 0; i < points.size(); ++i) {
            // The expected value goes through QString::number and back, which rounds it to the six
            // significant digits the file holds.
            QCOMPARE(read[i].x(), QString::number(points[i].x()).toDouble());
            QCOMPARE(read[i].y(), QString::number(points[i].y()).toDouble());
        }
    }

    // The kept designs' curves are columns after the design's own, named in a comment; a
    // curve without a point at a frequency has NaN there, which Gnuplot leaves out.
    void keptColumns()
    {
        GnuplotExport::Graph graph;
        graph.quantity = EnclosureAnalysis::Quantity::Spl;
        graph.inputPower = 10;
        // The second label holds double quotes and a line break, and the third curve has no points
        // at all.
        graph.kept = {{"40 L", {{10, 70.5}, {20, 80}, {30, 85}}},
                      {"say \"60\"\nL", {{20, 82}}},
                      {"no port", {}}};
        const QByteArray text = GnuplotExport::contents(driver("Acme", "W 8", 30, 50, 0.4),
                                                        {{20, 81.5}, {30, 84}}, graph);
        // Rows are the sorted union of all frequencies. The design's own curve has no 10 Hz point,
        // so NaN fills that cell. In the label, the double quotes become single quotes and the
        // break becomes a blank.
        QCOMPARE(text, QByteArray("# Ventaro plot: Acme W 8\n# spl at 10 W input\n# freq., dB.\n"
                                  "# columns: freq. \"Acme W 8\" \"40 L\" \"say '60' L\" "
                                  "\"no port\"\n"
                                  "10 NaN 70.5 NaN NaN\n"
                                  "20 81.5 80 82 NaN\n"
                                  "30 84 85 NaN NaN\n"));

        const QString path = dir.filePath("kept.dat");
        QVERIFY(GnuplotExport::write(path, driver("Acme", "W 8", 30, 50, 0.4),
                                     {{20, 81.5}, {30, 84}}, graph)
                    .ok());
        // Column 3 has three numbers and column 4 has one, so the counts "3 1" show that gnuplot
        // skipped every NaN.
        const ToolRun run =
            runTool("gnuplot", {"-e", QString("stats '%1' using 3 nooutput; print STATS_records; "
                                              "stats '%1' using 4 nooutput; print STATS_records")
                                          .arg(path)});
        QVERIFY2(run.ok(), qPrintable(run.describe()));
        // simplified joins the two printed counts into one line.
        QCOMPARE(run.err.simplified(), QByteArray("3 1"));
    }

    // A file that cannot be written is reported; nothing is left in its place.
    void unwritable_data()
    {
        QTest::addColumn<QString>("path");
        // The path cannot be opened for writing in three ways: its folder is missing, a folder
        // sits at the path, or a plain file stands where a folder is needed.
        QTest::newRow("missing folder") << "missing/curve.dat";
        QTest::newRow("a folder in the way") << "folder";
        QTest::newRow("below a file") << "file/curve.dat";
    }

    void unwritable()
    {
        QFETCH(QString, path);
        // A fresh directory for each row, hiding the member, so every row starts with just
        // "folder" and "file".
        const QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath("folder"));
        QFile file(dir.filePath("file"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();

        const ExportResult result =
            GnuplotExport::write(dir.filePath(path), driver(), portedCurve());
        // The result names the problem, returns the path as given and carries a non-empty detail.
        QCOMPARE(result.problem, ExportResult::Problem::OutputUnwritable);
        QCOMPARE(result.path, dir.filePath(path));
        QVERIFY(!result.detail.isEmpty());
        QVERIFY(!QFileInfo(dir.filePath(path)).isFile());
        // Apart from "file" no file is left, so no partial or temporary output stays behind.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"file"});
    }
};

VENTARO_TEST_GUILESS_MAIN(TestGnuplotExport)
#include "tst_gnuplotexport.moc"
