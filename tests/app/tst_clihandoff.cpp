/*
 * Runs the ventaro-cli binary as a child process on the shared test project and checks three parts
 * of its curve command: frd and zma output that CurveFileReader must read back, usage errors, and
 * step and impulse responses over time. Every test goes through run, which gives the process a
 * home under the temporary directory and puts "curve" and the project path ahead of the test's own
 * options. points turns the plain two-column text output into (x, y) pairs, so the outputs of
 * separate runs can be compared value by value.
 */
#include "model/curvefilereader.h"
#include "project/curvefilewriter.h"
#include "testenvironment.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

// ventaro-cli curve's files for crossover tools and its step and impulse responses, run
// as a process.
class TestCliHandoff : public QObject
{
    Q_OBJECT

    struct Result
    {
        // Starts at -1; run overwrites it with whatever exitCodeOf reports for the finished
        // process.
        int status = -1;
        QByteArray out;
        QByteArray err;
    };

    // The fake home and XDG directories of every run live under this directory, for as long as the
    // test object exists.
    QTemporaryDir dir;

    static QString project() { return QStringLiteral(VENTARO_TEST_DATA "/design.vnp"); }

    Result run(const QStringList &arguments) const
    {
        // Starts from the real environment and points HOME and the XDG data and config paths
        // inside the temporary directory instead of at the real home.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", dir.filePath("home"));
        env.insert("XDG_DATA_HOME", dir.filePath("home/data"));
        env.insert("XDG_CONFIG_HOME", dir.filePath("home/config"));
        // German formats numbers with a decimal comma, yet points and CurveFileReader are expected
        // to read dotted numbers, so the output must stay in dot form whatever the locale.
        env.insert("LC_ALL", "de_DE.UTF-8");
        // With the display variables gone, the process runs as it would on a machine with no
        // graphical session.
        for (const char *display : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
            env.remove(display);
        QProcess process;
        process.setProcessEnvironment(env);
        // Tests pass only the options that follow the project path.
        process.start(QStringLiteral(VENTARO_CLI),
                      QStringList{QStringLiteral("curve"), project()} + arguments);
        // The return value is not checked: a process still running after 60 s leaves the status to
        // exitCodeOf and the output to whatever was written so far.
        process.waitForFinished(60000);
        return {exitCodeOf(process), process.readAllStandardOutput(),
                process.readAllStandardError()};
    }

    // (x, y) of a text output.
    static QList<QPointF> points(const QByteArray &out)
    {
        QList<QPointF> result;
        for (const QByteArray &line : out.split('\n')) {
            const QList<QByteArray> fields = line.split(' ');
            // Only lines of exactly two space-separated fields count, so a header such as "*
            // Ventaro ..." and the empty piece after the final newline are skipped; a field that
            // does not parse becomes 0.
            if (fields.size() == 2)
                result << QPointF(fields[0].toDouble(), fields[1].toDouble());
        }
        return result;
    }

private slots:
    // The files hold the window's analysis on the 48 points per octave, or on the
    // frequencies asked for; they read back.
    void files_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("quantity");
        // frd goes with spl and zma with impedance; usageErrors checks that the crossed pairs are
        // refused.
        QTest::newRow("frd") << "frd"
                             << "spl";
        QTest::newRow("zma") << "zma"
                             << "impedance";
    }
    void files()
    {
        QFETCH(QString, format);
        QFETCH(QString, quantity);
        for (const QString &box : {QStringLiteral("sealed"), QStringLiteral("bandpass")}) {
            // Without --freq the file covers the writer's whole frequency grid.
            const Result whole = run({"--box", box, "--quantity", quantity, "--format", format});
            QCOMPARE(whole.status, 0);
            QVERIFY(whole.out.startsWith("* Ventaro "));
            const CurveFileReader::Result read =
                CurveFileReader::parse(whole.out, format == "frd" ? CurveFileReader::Kind::Frd
                                                                  : CurveFileReader::Kind::Zma);
            QVERIFY(read.ok());
            QVERIFY(read.hasPhase);
            // The point count must equal CurveFileWriter::frequencyGrid's size, so writer and CLI
            // share one grid.
            QCOMPARE(read.points.size(), qsizetype(CurveFileWriter::frequencyGrid().size()));

            // The same values as the plain curve at the frequencies given.
            const QStringList options{"--box",  box,      "--quantity",
                                      quantity, "--freq", "20,100,1000"};
            const Result some = run(options + QStringList{"--format", format});
            // The same options without --format give the plain two-column text used as the
            // reference.
            const Result plain = run(options);
            QCOMPARE(some.status, 0);
            const CurveFileReader::Result three =
                CurveFileReader::parse(some.out, format == "frd" ? CurveFileReader::Kind::Frd
                                                                 : CurveFileReader::Kind::Zma);
            const QList<QPointF> expected = points(plain.out);
            // Three frequencies asked for, "20,100,1000", must give exactly three points, in the
            // same order as the plain output.
            QCOMPARE(three.points.size(), 3);
            for (int i = 0; i < 3; ++i) {
                // QCOMPARE compares doubles fuzzily, so the file's values must agree with the text
                // output only to within that tolerance.
                QCOMPARE(three.points[i].frequency, expected[i].x());
                QCOMPARE(three.points[i].value, expected[i].y());
            }
        }
    }

    // Each row is a wrong combination: a format that does not fit the quantity, --freq on a time
    // response, --time on a frequency response, a negative or non-numeric time, or an unknown
    // format.
    void usageErrors_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("frd of the impedance")
            << QStringList{"--box", "sealed", "--quantity", "impedance", "--format", "frd"};
        QTest::newRow("zma of the SPL")
            << QStringList{"--box", "sealed", "--quantity", "spl", "--format", "zma"};
        QTest::newRow("frd of the step")
            << QStringList{"--box", "sealed", "--quantity", "step", "--format", "frd"};
        QTest::newRow("step at frequencies")
            << QStringList{"--box", "sealed", "--quantity", "step", "--freq", "10"};
        QTest::newRow("SPL at times")
            << QStringList{"--box", "sealed", "--quantity", "spl", "--time", "1"};
        QTest::newRow("negative time")
            << QStringList{"--box", "sealed", "--quantity", "impulse", "--time", "1,-2"};
        QTest::newRow("word as time")
            << QStringList{"--box", "sealed", "--quantity", "impulse", "--time", "soon"};
        QTest::newRow("unknown format")
            << QStringList{"--box", "sealed", "--quantity", "spl", "--format", "wav"};
    }
    void usageErrors()
    {
        QFETCH(QStringList, arguments);
        const Result result = run(arguments);
        // Usage errors exit with 2, unlike the status 1 that tst_clikept expects for a kept design
        // that cannot be found or computed.
        QCOMPARE(result.status, 2);
        // Nothing may reach stdout, so a reader of the pipe gets no partial curve; the message
        // must be on stderr.
        QVERIFY(result.out.isEmpty());
        QVERIFY(!result.err.isEmpty());
    }

    // The step response over its shown length: from 0 to a decay back to 0 (every box is
    // a high-pass); the impulse response is its slope; --time takes the times asked for.
    void stepAndImpulse()
    {
        for (const QString &box :
             {QStringLiteral("sealed"), QStringLiteral("ported"), QStringLiteral("bandpass")}) {
            const Result step = run({"--box", box, "--quantity", "step"});
            const Result impulse = run({"--box", box, "--quantity", "impulse"});
            QCOMPARE(step.status, 0);
            QCOMPARE(impulse.status, 0);
            const QList<QPointF> s = points(step.out);
            const QList<QPointF> h = points(impulse.out);
            // Both responses have 401 samples, and the slope check pairs s[i] with h[i], which
            // needs the same time axis for both.
            QCOMPARE(s.size(), 401);
            QCOMPARE(h.size(), 401);
            QCOMPARE(s.first().x(), 0.0);
            double peak = 0;
            for (const QPointF &p : s)
                peak = std::max(peak, std::fabs(p.y()));
            QVERIFY(peak > 0);
            // The last sample must lie within 2 % of the largest magnitude; with a peak of 0.5 it
            // must be below 0.01.
            QVERIFY(std::fabs(s.last().y()) < 0.02 * peak);
            // The impulse response's largest magnitude sets the scale for the slope tolerance
            // below.
            double slopePeak = 0;
            for (const QPointF &p : h)
                slopePeak = std::max(slopePeak, std::fabs(p.y()));
            // The slope between samples, against the mean of the impulse response there.
            for (int i = 10; i + 1 < s.size(); ++i) {
                const double slope = (s[i + 1].y() - s[i].y()) / (s[i + 1].x() - s[i].x());
                // The forward difference belongs to the middle of its interval, so it is compared
                // with the mean of the two impulse samples: s of 0.20 and 0.25 at 1.0 and 1.1 ms
                // give a slope of 0.5 per ms, and h of 0.48 and 0.52 average 0.5.
                const double mean = (h[i].y() + h[i + 1].y()) / 2;
                // On failure the message names the box, the time and both values.
                QVERIFY2(std::fabs(slope - mean) < 0.03 * slopePeak,
                         qPrintable(QStringLiteral("%1 at %2 ms: %3, %4")
                                        .arg(box)
                                        .arg(s[i].x())
                                        .arg(slope)
                                        .arg(mean)));
            }

            // The times asked for need not lie on the default grid; 2.5 ms must come back as the x
            // of the second point.
            const Result some = run({"--box", box, "--quantity", "step", "--time", "0,2.5,7"});
            const QList<QPointF> times = points(some.out);
            QCOMPARE(times.size(), 3);
            QCOMPARE(times[1].x(), 2.5);
            const Result json =
                run({"--box", box, "--quantity", "impulse", "--time", "1", "--format", "json"});
            const QJsonObject root = QJsonDocument::fromJson(json.out).object();
            // The impulse response is in Pa/ms, matching the per-millisecond slope of the step
            // response that was checked above.
            QCOMPARE(root.value("unit").toString(), QStringLiteral("Pa/ms"));
            QCOMPARE(root.value("quantity").toString(), QStringLiteral("impulse"));
            QCOMPARE(root.value("points").toArray().first().toObject().value("time").toDouble(),
                     1.0);
        }
    }
};

VENTARO_TEST_GUILESS_MAIN(TestCliHandoff)
#include "tst_clihandoff.moc"
