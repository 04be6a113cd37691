/*
 * Checks how ventaro-cli handles designs kept beside a project's own design: curve --kept, error
 * messages, summary's list of kept designs, and align keeping them when it writes a new file.
 * initTestCase runs first and writes kept.vnp, holding the imported design and four kept designs,
 * and own.vnp, where the first kept design is the project's own. The other tests only read those
 * files through run, which passes its arguments unchanged to the binary. Several tests pick a kept
 * design by its position in the kept list, so the order of that list matters.
 */
#include "project/design.h"
#include "project/keptdesign.h"
#include "project/projectfile.h"
#include "testhelpers.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

// ventaro-cli on projects with designs kept for comparison: curve --kept and the list in
// summary.
class TestCliKept : public QObject
{
    Q_OBJECT

    struct Result
    {
        int status = -1;
        QByteArray out;
        QByteArray err;
    };

    // Holds kept.vnp, own.vnp, aligned.vnp and the fake home of every run.
    QTemporaryDir dir;

    QString path(const QString &name) const { return dir.filePath(name); }

    Result run(const QStringList &arguments) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", path("home"));
        env.insert("XDG_DATA_HOME", path("home/data"));
        env.insert("XDG_CONFIG_HOME", path("home/config"));
        // Unlike tst_clihandoff, the runs here use the C locale, and only QT_QPA_PLATFORM is
        // removed from the environment.
        env.insert("LC_ALL", "C.UTF-8");
        env.remove("QT_QPA_PLATFORM");
        QProcess process;
        process.setProcessEnvironment(env);
        // The arguments go unchanged, so each test names the subcommand and the project itself.
        process.start(QStringLiteral(VENTARO_CLI), arguments);
        Result result;
        process.waitForFinished(60000);
        result.status = exitCodeOf(process);
        result.out = process.readAllStandardOutput();
        result.err = process.readAllStandardError();
        return result;
    }

    // Takes the second space-separated field of each non-empty line; a line with a single field
    // gives 0.
    static QList<double> values(const QByteArray &output)
    {
        QList<double> list;
        for (const QByteArray &line : output.split('\n')) {
            if (!line.isEmpty())
                list << line.split(' ').value(1).toDouble();
        }
        return list;
    }

    // The project: its own design, a kept ported box of another driver at 25 W, a kept
    // sealed box that cannot be computed, and two kept designs of the same name.
    Design design;
    // Order: ported, "No Fs", then the two twins; summaryListsKept and alignKeepsKept pick entries
    // by index.
    QList<KeptDesign> kept;

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        QVERIFY(ProjectFile::importProject(design, VENTARO_TEST_DATA "/design.vnp"));

        KeptDesign ported;
        ported.name = QStringLiteral("Other driver, 60 L");
        ported.kind = BoxKind::Ported;
        // Each kept design starts as a copy of the imported design and then changes only the
        // fields set below.
        ported.design = design;
        // summaryListsKept expects this model name in its output, so the kept design has to carry
        // the driver itself.
        ported.design.speaker.setModel(QStringLiteral("Gone from the database"));
        ported.design.speaker.setQts(0.45);
        ported.design.driverCount = 1;
        // keptPower and summaryListsKept expect this 25 W.
        ported.design.inputPower = 25;
        ported.design.setPortedVolume(60);
        ported.design.setPortedResFreq(30);
        kept << ported;

        KeptDesign broken;
        broken.name = QStringLiteral("No Fs");
        broken.kind = BoxKind::Sealed;
        broken.design = design;
        // An Fs of 0 makes the response impossible to compute; curveErrors expects status 1 and
        // summary expects "response none".
        broken.design.speaker.setFs(0);
        broken.colour = 1;
        kept << broken;

        KeptDesign twin;
        twin.name = QStringLiteral("twin");
        twin.kind = BoxKind::Sealed;
        twin.design = design;
        // The twins are hidden; summary must report the first of them, entry 2, as not visible.
        twin.visible = false;
        twin.colour = 2;
        // Appending the same design twice makes "--kept twin" ambiguous; only the second copy's
        // colour is then changed to 3.
        kept << twin << twin;
        kept.last().colour = 3;

        // kept.vnp holds the imported design along with all four kept designs.
        QVERIFY(ProjectFile::exportProject(path("kept.vnp"), design, kept));
        // The first kept design as a project's own, on its tab.
        Design own = ported.design;
        // tabIndex is set to the integer value of BoxKind::Ported.
        own.tabIndex = int(BoxKind::Ported);
        // own.vnp has no kept designs; curveOfKept compares against its ported curve.
        QVERIFY(ProjectFile::exportProject(path("own.vnp"), own));
    }

    // A kept design's curve is the one its design gives as a project's own, at its own
    // power unless --power says otherwise.
    void curveOfKept_data()
    {
        QTest::addColumn<QString>("quantity");
        QTest::newRow("response") << "response";
        QTest::newRow("spl") << "spl";
        QTest::newRow("excursion") << "excursion";
        QTest::newRow("port velocity") << "port-velocity";
    }

    void curveOfKept()
    {
        QFETCH(QString, quantity);
        // Only the kept design's name is given, with no --box, so the CLI must take the box kind
        // from the kept design.
        const Result kept = run(
            {"curve", path("kept.vnp"), "--kept", "Other driver, 60 L", "--quantity", quantity});
        // stderr is compared first, so a failure shows the CLI's message rather than a bare
        // status.
        QCOMPARE(kept.err, QByteArray());
        QCOMPARE(kept.status, 0);
        const Result own =
            run({"curve", path("own.vnp"), "--box", "ported", "--quantity", quantity});
        QCOMPARE(own.status, 0);
        // The outputs must match byte for byte, so a kept design is computed exactly like the same
        // design as a project's own.
        QCOMPARE(kept.out, own.out);
        // Without --freq the curve has 201 points.
        QCOMPARE(values(kept.out).size(), 201);

        // --box may name the kept design's kind.
        const Result named = run({"curve", path("kept.vnp"), "--kept", "Other driver, 60 L",
                                  "--box", "ported", "--quantity", quantity});
        QCOMPARE(named.out, kept.out);
    }

    // The SPL at 25 W lies 10·log10(25) dB above the SPL at 1 W at every frequency.
    void keptPower()
    {
        const QStringList args{
            "curve", path("kept.vnp"), "--kept", "Other driver, 60 L", "--quantity", "spl"};
        const QList<double> at25 = values(run(args).out);
        // Without --power the kept design's own 25 W applies; the second run forces 1 W.
        const QList<double> at1 = values(run(args + QStringList{"--power", "1"}).out);
        QCOMPARE(at25.size(), 201);
        QCOMPARE(at1.size(), 201);
        // The gap must be 10·log10(25) ≈ 13.98 dB to within 0.001 at every point: 80 dB at 1 W
        // must read 93.98 dB at 25 W.
        for (qsizetype i = 0; i < at25.size(); ++i)
            QVERIFY2(std::abs(at25[i] - at1[i] - 10 * std::log10(25.0)) < 1e-3,
                     qPrintable(QString::number(i)));
        // The JSON form names the kept design and reports its own power, driver count and box
        // kind.
        const QJsonObject json =
            QJsonDocument::fromJson(run(args + QStringList{"--format", "json"}).out).object();
        QCOMPARE(json.value("kept").toString(), QString("Other driver, 60 L"));
        QCOMPARE(json.value("power").toDouble(), 25.0);
        QCOMPARE(json.value("drivers").toInt(), 1);
        QCOMPARE(json.value("box").toString(), QString("ported"));
    }

    void curveErrors_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");

        // Name lookup and computation failures exit with 1; asking for a box kind other than the
        // kept design's is a usage error and exits with 2.
        QTest::newRow("unknown name")
            << QStringList{"--kept", "nothing"} << 1 << "keeps no design named 'nothing'";
        QTest::newRow("two of the name")
            << QStringList{"--kept", "twin"} << 1 << "keeps several designs named 'twin'";
        QTest::newRow("another kind")
            << QStringList{"--kept", "Other driver, 60 L", "--box", "sealed"} << 2
            << "the kept design 'Other driver, 60 L' is a ported box, not a sealed box";
        QTest::newRow("cannot compute") << QStringList{"--kept", "No Fs"} << 1
                                        << "cannot compute response for the kept design 'No Fs'";
    }

    void curveErrors()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, message);
        // Every row adds its options to the same curve command on kept.vnp.
        const Result result =
            run(QStringList{"curve", path("kept.vnp"), "--quantity", "response"} + arguments);
        QCOMPARE(result.status, status);
        // Only part of stderr has to match; on failure the whole of stderr is printed.
        QVERIFY2(QString::fromUtf8(result.err).contains(message), result.err.constData());
        QCOMPARE(result.out, QByteArray());
    }

    // summary lists the kept designs after the boxes: name, driver, count, power, whether
    // shown, and the figures of the box, or none when it cannot be computed.
    void summaryListsKept()
    {
        const Result json = run({"summary", path("kept.vnp"), "--format", "json"});
        QCOMPARE(json.err, QByteArray());
        QCOMPARE(json.status, 0);
        const QJsonObject root = QJsonDocument::fromJson(json.out).object();
        // The project's own three boxes come first, separate from the kept list.
        QCOMPARE(root.value("boxes").toArray().size(), 3);
        const QJsonArray list = root.value("kept").toArray();
        // Both twins are listed, so duplicate names are not merged.
        QCOMPARE(list.size(), 4);
        const QJsonObject first = list[0].toObject();
        QCOMPARE(first.value("name").toString(), QString("Other driver, 60 L"));
        QCOMPARE(first.value("model").toString(), QString("Gone from the database"));
        QCOMPARE(first.value("drivers").toInt(), 1);
        QCOMPARE(first.value("power").toDouble(), 25.0);
        QVERIFY(first.value("visible").toBool());
        QVERIFY(first.value("computed").toBool());
        const QJsonObject figures = first.value("figures").toObject();
        QCOMPARE(figures.value("box").toString(), QString("ported"));
        QCOMPARE(figures.value("volume").toDouble(), 60.0);
        QCOMPARE(figures.value("fb").toDouble(), 30.0);
        // Entry 1 is "No Fs", which cannot be computed; entry 2 is the first, hidden twin.
        QVERIFY(!list[1].toObject().value("computed").toBool());
        QVERIFY(!list[2].toObject().value("visible").toBool());

        const Result text = run({"summary", path("kept.vnp")});
        QCOMPARE(text.status, 0);
        const QString out = QString::fromUtf8(text.out);
        // The text form writes each kept design as a block of "key value" lines after a blank
        // line; the whole block must appear in this order.
        QVERIFY2(out.contains("\n\nkept Other driver, 60 L\n"
                              "kept-driver SB Acoustics Gone from the database\n"
                              "kept-drivers 1\nkept-power 25 W\nkept-visible 1\nbox ported\n"),
                 text.out.constData());
        QVERIFY(out.contains("\n\nkept No Fs\n"));
        // A sealed box that cannot be computed prints "response none" in place of its figures.
        QVERIFY(out.contains("box sealed\nresponse none\n"));
        // After the boxes: the bandpass box comes first.
        QVERIFY(out.indexOf("box bandpass") < out.indexOf("kept "));

        // --box keeps to the kept designs of that kind.
        const QJsonObject sealed =
            QJsonDocument::fromJson(
                run({"summary", path("kept.vnp"), "--box", "sealed", "--format", "json"}).out)
                .object();
        // With --box sealed only "No Fs" and the two twins are left, which makes three.
        QCOMPARE(sealed.value("kept").toArray().size(), 3);
    }

    // align --out writes the project with its kept designs.
    void alignKeepsKept()
    {
        // align changes the sealed box and writes the result to a new file; the kept designs must
        // be written along with it.
        const Result result = run({"align", path("kept.vnp"), "--box", "sealed", "--alignment",
                                   "qtc0707", "--out", path("aligned.vnp")});
        QCOMPARE(result.status, 0);
        Design aligned;
        QList<KeptDesign> read;
        // This overload of importProject also fills the kept list.
        QVERIFY(ProjectFile::importProject(aligned, &read, path("aligned.vnp")));
        QCOMPARE(read.size(), kept.size());
        QCOMPARE(read[0].name, kept[0].name);
        // The kept ported design must come through unchanged, with its 60 L box.
        QCOMPARE(read[0].design.portedBox.getBoxVolume(), 60.0);
    }
};

VENTARO_TEST_GUILESS_MAIN(TestCliKept)
#include "tst_clikept.moc"
