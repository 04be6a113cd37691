/*
 * Runs the ventaro-cli executable as a child process with a private home directory and checks what
 * its curve and summary commands print when --filter stages, --no-chain and the wiring options are
 * added. Most tests compare the command's text curve with figures computed in-process. A Design is
 * loaded or built and edited to match the options, then expected() passes it through
 * EnclosureAnalysis, while values() parses the command's output. initTestCase checks that the
 * temporary directory is valid before any test runs, since the fake home and the exported projects
 * both live in it.
 */
#include "model/enclosureanalysis.h"
#include "project/design.h"
#include "project/projectfile.h"
#include "testenvironment.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

// ventaro-cli's signal chain and wiring options, run as a process.
class TestCliChain : public QObject
{
    Q_OBJECT

    struct Result
    {
        int status = -1;
        QByteArray out;
        QByteArray err;
    };

    // Holds the child process's home and config directories and the projects a test exports;
    // QTemporaryDir removes it when the test object is destroyed.
    QTemporaryDir dir;

    static QString dataFile(const QString &name)
    {
        // VENTARO_TEST_DATA is joined to the slash as adjacent string literals, so it must expand
        // to one; the result is a path into the test data directory.
        return QStringLiteral(VENTARO_TEST_DATA "/") + name;
    }

    Result run(const QStringList &arguments) const
    {
        // Starts from the test's own environment and overrides only what would make the command's
        // output depend on the machine.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Points the home and XDG directories into the temporary directory, so the command reads
        // and writes no settings or data of the user running the tests.
        env.insert("HOME", dir.filePath("home"));
        env.insert("XDG_DATA_HOME", dir.filePath("home/data"));
        env.insert("XDG_CONFIG_HOME", dir.filePath("home/config"));
        // A fixed locale keeps the number format of the printed curves the same on every machine.
        env.insert("LC_ALL", "C.UTF-8");
        // With the platform and display variables removed, the command has no display to connect
        // to, as on a headless build host.
        for (const char *display : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
            env.remove(display);
        QProcess process;
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(VENTARO_CLI), arguments);
        // Waits up to 60 seconds; the output read below is whatever the process wrote by then.
        process.waitForFinished(60000);
        return {exitCodeOf(process), process.readAllStandardOutput(),
                process.readAllStandardError()};
    }

    static Design load(const QString &file)
    {
        Design design;
        // qFatal ends the whole test run, so a missing or unreadable data file stops every test
        // instead of failing one.
        if (!ProjectFile::importProject(design, file))
            qFatal("cannot load %s", qPrintable(file));
        return design;
    }

    // The values of a text curve, one per line.
    static QList<double> values(const QByteArray &out)
    {
        QList<double> result;
        for (const QByteArray &line : out.split('\n'))
            if (!line.isEmpty())
                result << line.split(' ').value(1).toDouble();
        return result;
    }

    // What the curve command prints for a design, from the analysis.
    static QList<double> expected(const Design &design, BoxKind kind, EnclosureAnalysis::Quantity q,
                                  const QList<double> &frequencies)
    {
        QList<double> result;
        // Analyses at the project's own input power, as the command does when no --power is given.
        const EnclosureAnalysis analysis = design.analysis(kind, design.inputPower);
        for (double f : frequencies)
            result << QString::number(analysis.valueAt(q, f), 'g', 6).toDouble();
        return result;
    }

private slots:
    void initTestCase() { QVERIFY(dir.isValid()); }

    // --filter stages follow the project's own chain in the order given; --no-chain
    // leaves the project's out.
    void filtersAfterTheProjectsChain()
    {
        Design design = load(dataFile("design.vnp"));
        // Gives the ported box's chain a single peaking stage and saves it, so the command must
        // read and apply a chain stored in the project.
        design.chain(BoxKind::Ported).stages = {SignalStage::peakingEq(60, 2, 4)};
        const QString project = dir.filePath("chained.vnp");
        QVERIFY(ProjectFile::exportProject(project, design));
        const QStringList curve{"curve",      project,     "--box",  "ported",
                                "--quantity", "excursion", "--freq", "20,60,150"};

        const Result own = run(curve);
        QCOMPARE(own.status, 0);
        QCOMPARE(values(own.out), expected(design, BoxKind::Ported,
                                           EnclosureAnalysis::Quantity::Excursion, {20, 60, 150}));

        const Result more =
            run(curve + QStringList{"--filter", "hp:linkwitz-riley:4:25", "--filter", "room:80:6"});
        // An empty error stream shows that both filter strings parsed without a warning.
        QCOMPARE(more.err, QByteArray());
        design.chain(BoxKind::Ported)
            .stages.push_back(SignalStage::highPass(SignalStage::Family::LinkwitzRiley, 4, 25));
        design.chain(BoxKind::Ported).stages.push_back(SignalStage::roomGain(80, 6));
        QCOMPARE(values(more.out), expected(design, BoxKind::Ported,
                                            EnclosureAnalysis::Quantity::Excursion, {20, 60, 150}));

        // --no-chain on the chained project must print exactly what the data file prints without
        // the flag, which also requires the data file's own ported chain to leave the curve
        // unchanged.
        const Result none = run(curve + QStringList{"--no-chain"});
        const Result plain = run({"curve", dataFile("design.vnp"), "--box", "ported", "--quantity",
                                  "excursion", "--freq", "20,60,150"});
        QCOMPARE(none.out, plain.out);
    }

    // A Butterworth high pass is 3 dB down at its corner, whatever the box.
    void filterAtItsCorner()
    {
        const QStringList curve{
            "curve", dataFile("design.vnp"), "--box", "sealed", "--quantity", "spl", "--freq",
            "40"};
        // value(0) is 0 when the command prints nothing, which makes the comparison below fail.
        const double plain = values(run(curve).out).value(0);
        const double filtered =
            values(run(curve + QStringList{"--filter", "hp:butterworth:6:40"}).out).value(0);
        // 10·log10(2) ≈ 3.0103 dB is the drop of a Butterworth high pass at its corner; the 2e-3
        // dB tolerance allows for rounding in the printed values.
        QVERIFY2(std::fabs(plain - filtered - 3.0103) < 2e-3,
                 qPrintable(QString::number(plain - filtered)));
    }

    // Two drivers in series each get half the voltage: a quarter of the power.
    void wiringOptions()
    {
        const QStringList curve{
            "curve", dataFile("design.vnp"), "--box", "ported", "--quantity", "spl", "--freq",
            "30,90"};
        const Result series = run(curve + QStringList{"--wiring", "series"});
        // Series wiring must give the same curve as a quarter of the project's power: 10 W / 4 =
        // 2.5 W.
        const Result quarter = run(curve + QStringList{"--power", "2.5"}); // the project: 10 W
        QCOMPARE(series.status, 0);
        QCOMPARE(series.out, quarter.out);
        // The 2x1 group form must print exactly what series prints.
        QCOMPARE(run(curve + QStringList{"--wiring", "2x1"}).out, series.out);

        Design design = load(dataFile("design.vnp"));
        // The design mirrors --series-resistance 0.8 and --isobaric, the latter as
        // Wiring::Mounting::Compound, so the in-process analysis gives the expected output of both
        // options together.
        design.wiring.seriesResistance = 0.8;
        design.wiring.mounting = Wiring::Mounting::Compound;
        const Result both = run(curve + QStringList{"--series-resistance", "0.8", "--isobaric"});
        QCOMPARE(both.status, 0);
        QCOMPARE(values(both.out),
                 expected(design, BoxKind::Ported, EnclosureAnalysis::Quantity::Spl, {30, 90}));
    }

    void usageErrors_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("message");
        // Each message needs only to appear somewhere in standard error, so short rows such as
        // 'order 2, 4 or 8' can match the middle of a longer line.
        QTest::newRow("order") << QStringList{"--filter", "hp:butterworth:9:20"}
                               << QByteArray("--filter 'hp:butterworth:9:20': a Butterworth filter "
                                             "has an order from 1 to 8");
        QTest::newRow("lr order") << QStringList{"--filter", "lp:linkwitz-riley:6:80"}
                                  << QByteArray("order 2, 4 or 8");
        QTest::newRow("family") << QStringList{"--filter", "hp:cheby:2:20"}
                                << QByteArray("'cheby' is no filter");
        QTest::newRow("type") << QStringList{"--filter", "bp:2:20"}
                              << QByteArray("'bp' is no stage type");
        QTest::newRow("fields") << QStringList{"--filter", "peq:40:2"}
                                << QByteArray("--filter 'peq:40:2': this stage takes 4 fields");
        QTest::newRow("number") << QStringList{"--filter", "lt:40:0.7:20:q"}
                                << QByteArray("the QP 'q' is not a number");
        QTest::newRow("gain") << QStringList{"--filter", "peq:40:2:45"}
                              << QByteArray("the gain must be from -30 to 30 dB");
        // The first stage is valid, so the error must name the second stage's own text.
        QTest::newRow("second stage bad")
            << QStringList{"--filter", "room:40:6", "--filter", "room:-5:6"}
            << QByteArray("--filter 'room:-5:6': a frequency must be above 0");
        QTest::newRow("wiring") << QStringList{"--wiring", "star"} << QByteArray("--wiring 'star'");
        // The two numbers multiply to the driver count the message names: 3x3 asks for 9 drivers
        // while the project has 2.
        QTest::newRow("groups") << QStringList{"--wiring", "3x3"}
                                << QByteArray("--wiring 3x3 is for 9 drivers; the project has 2");
        QTest::newRow("resistance")
            << QStringList{"--series-resistance", "-1"} << QByteArray("--series-resistance '-1'");
    }

    void usageErrors()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, message);
        // Each bad argument is tried with both commands, so both must reject it.
        for (const char *command : {"curve", "summary"}) {
            QStringList line{command, dataFile("design.vnp")};
            // Only curve needs a box and a quantity; without them its error could be about those
            // options rather than the argument under test.
            if (QByteArray(command) == "curve")
                line << "--box"
                     << "sealed"
                     << "--quantity"
                     << "spl";
            const Result result = run(line + arguments);
            // Status 2 with empty standard output: a usage error prints nothing but its message.
            QCOMPARE(result.status, 2);
            QCOMPARE(result.out, QByteArray());
            QVERIFY2(result.err.contains(message), result.err.constData());
        }
    }

    // The largest boost per box, and the pipe resonance warning once a low pass lets the
    // port's resonance (about 920 Hz in the ported box) through.
    void summaryBoostAndResonance()
    {
        const QStringList summary{"summary", dataFile("design.vnp"), "--format", "json"};
        const QJsonArray plain =
            QJsonDocument::fromJson(run(summary).out).object().value("boxes").toArray();
        // The data file gives three boxes; with no filters every box has zero boost, a null boost
        // frequency and no warning key at all.
        QCOMPARE(plain.size(), 3);
        for (const QJsonValue &box : plain) {
            QCOMPARE(box.toObject().value("max_boost").toDouble(), 0.0);
            QVERIFY(box.toObject().value("max_boost_frequency").isNull());
            QVERIFY(!box.toObject().contains("port_resonance_warning"));
        }

        // The Linkwitz transform raises the response below its corner, and a low pass at 2000 Hz
        // still lets the port's resonance through.
        const Result boosted = run(summary + QStringList{"--filter", "lt:50:0.7:25:0.7", "--filter",
                                                         "lp:butterworth:2:2000"});
        QCOMPARE(boosted.status, 0);
        const QJsonArray boxes =
            QJsonDocument::fromJson(boosted.out).object().value("boxes").toArray();
        for (const QJsonValue &value : boxes) {
            const QJsonObject box = value.toObject();
            // (50/25)^2 far below: 12 dB, at the grid's lowest frequency a little less.
            QVERIFY(std::fabs(box.value("max_boost").toDouble() - 12.0) < 0.3);
            // The boost grows toward low frequencies, so its maximum falls on the grid's first
            // point.
            QCOMPARE(box.value("max_boost_frequency").toDouble(), 10.0);
            // A sealed box must have no warning key; the bandpass box is not checked here.
            if (box.value("box") == "sealed")
                QVERIFY(!box.contains("port_resonance_warning"));
            else if (box.value("box") == "ported")
                QCOMPARE(box.value("port_resonance_warning").toBool(), true);
        }
        // A 100 Hz low pass takes out the resonance, so the ported box's key must be present and
        // false.
        const Result low =
            run(summary + QStringList{"--box", "ported", "--filter", "lp:butterworth:2:100"});
        const QJsonObject ported =
            QJsonDocument::fromJson(low.out).object().value("boxes").toArray().at(0).toObject();
        // toBool(true) turns a missing key into true, so the check also fails when the warning is
        // left out instead of set to false.
        QCOMPARE(ported.value("port_resonance_warning").toBool(true), false);
        // The text form prints the boost on its own line ending in dB.
        const Result text =
            run({"summary", dataFile("design.vnp"), "--box", "sealed", "--filter", "peq:40:2:6"});
        // On the charts' grid, the nearest point to 40 Hz is 39.81 Hz.
        QVERIFY2(text.out.contains("\nmax_boost 5.99") && text.out.contains(" dB\n"),
                 text.out.constData());
    }
};

VENTARO_TEST_GUILESS_MAIN(TestCliChain)
#include "tst_clichain.moc"
