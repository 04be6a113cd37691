#include "project/curvefilewriter.h"
#include "project/design.h"
#include "project/importedcurve.h"
#include "project/keptdesign.h"
#include "project/projectfile.h"
#include "testenvironment.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

namespace {

using Q = EnclosureAnalysis::Quantity;

ImportedCurve curveOf(ImportedCurve::Kind kind, const QByteArray &rows, double offset = 0)
{
    ImportedCurve curve;
    curve.kind = kind;
    curve.offset = offset;
    curve.fileName = QStringLiteral("woofer.frd");
    if (!curve.readRows(rows))
        qFatal("rows do not read");
    return curve;
}

KeptDesign keptCurve(const QString &name, const ImportedCurve &curve, bool visible = true)
{
    KeptDesign kept;
    kept.name = name;
    kept.curve = curve;
    kept.visible = visible;
    return kept;
}

} // namespace

// Curves imported from FRD and ZMA files, kept in the project as their points.
class TestImportedCurves : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

private slots:
    // Saved with the designs kept beside them and read back as they were: kind, offset,
    // file name, visibility, and every point to the digits of a file (six).
    void projectKeepsTheirPoints()
    {
        Design design;
        design.speaker.setVendor(QStringLiteral("SB Acoustics"));
        design.speaker.setModel(QStringLiteral("SB17MFC35-8"));
        design.speaker.setFs(33);
        design.speaker.setVas(39);
        design.speaker.setQts(0.37);
        design.speaker.setSd(0.0118);
        design.speaker.setRe(5.7);
        design.speaker.setQes(0.4);
        design.speaker.setQms(4.9);
        design.speaker.setLe(0.15);
        design.sealedBox = SealedBox(25);
        const QByteArray frd = CurveFileWriter::contents(
            design, BoxKind::Sealed, 1, CurveFileWriter::Kind::Frd,
            CurveFileWriter::frequencyGrid(), QDateTime::currentDateTimeUtc());

        KeptDesign box;
        box.name = QStringLiteral("sealed 25 L");
        box.design = design;
        QList<KeptDesign> kept{box,
                               keptCurve(QStringLiteral("simulated"),
                                         curveOf(ImportedCurve::Kind::Frd, frd, -6.5), false),
                               keptCurve(QStringLiteral("measured Z"),
                                         curveOf(ImportedCurve::Kind::Zma, "10 7.5\n20 30.25\n"))};
        kept[1].colour = 1;
        kept[2].colour = 2;
        const QString path = dir.filePath(QStringLiteral("curves.vnp"));
        QVERIFY(ProjectFile::exportProject(path, design, kept));

        Design loaded;
        QList<KeptDesign> read;
        QVERIFY(ProjectFile::importProject(loaded, &read, path));
        QCOMPARE(loaded.speaker.getModel(), QStringLiteral("SB17MFC35-8"));
        QCOMPARE(read.size(), 3);
        QVERIFY(!read[0].curve);
        QCOMPARE(read[1].name, QStringLiteral("simulated"));
        QVERIFY(!read[1].visible);
        QVERIFY(read[2].visible);
        QVERIFY(read[1].curve && read[2].curve);
        QVERIFY(*read[1].curve == *kept[1].curve);
        QVERIFY(*read[2].curve == *kept[2].curve);
        QCOMPARE(read[1].curve->points.size(), qsizetype(CurveFileWriter::frequencyGrid().size()));
        QVERIFY(read[1].curve->hasPhase);
        QVERIFY(!read[2].curve->hasPhase);
        QCOMPARE(read[1].curve->offset, -6.5);
        QCOMPARE(read[1].curve->fileName, QStringLiteral("woofer.frd"));
    }

    // A damaged curve loses that entry only, with a warning.
    void damagedCurveIsSkipped_data()
    {
        QTest::addColumn<QByteArray>("curve");
        QTest::newRow("unknown type") << QByteArray("<curve type=\"wav\">10 80</curve>");
        QTest::newRow("falling") << QByteArray("<curve type=\"frd\">20 80\n10 81</curve>");
        QTest::newRow("no points") << QByteArray("<curve type=\"zma\"/>");
        QTest::newRow("NaN") << QByteArray("<curve type=\"frd\">10 nan</curve>");
    }
    void damagedCurveIsSkipped()
    {
        QFETCH(QByteArray, curve);
        const QString path = dir.filePath(QStringLiteral("damaged.vnp"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<!DOCTYPE VentaroProject>\n<project><kept name=\"bad\">" + curve +
                   "</kept><kept name=\"good\"><curve type=\"frd\" offset=\"3\">10 80 "
                   "5\n20 81 4</curve></kept></project>\n");
        file.close();
        Design design;
        QList<KeptDesign> kept;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("kept design skipped.*bad"));
        QVERIFY(ProjectFile::importProject(design, &kept, path));
        QCOMPARE(kept.size(), 1);
        QCOMPARE(kept[0].name, QStringLiteral("good"));
        QCOMPARE(kept[0].curve->offset, 3.0);
        QCOMPARE(kept[0].curve->points.size(), 2);
    }

    // An FRD on the SPL graph, dB added; a ZMA on the impedance graph, its magnitude
    // times the offset's factor; neither anywhere else; only the frequencies shown.
    void shownOnItsGraph()
    {
        const ImportedCurve frd = curveOf(ImportedCurve::Kind::Frd, "5 70\n10 80\n100 90\n", 6);
        QCOMPARE(frd.shown(Q::Spl, 10, 1000), (QList<QPointF>{{10, 86}, {100, 96}}));
        QVERIFY(frd.shown(Q::Impedance, 10, 1000).isEmpty());
        QVERIFY(frd.shown(Q::Response, 10, 1000).isEmpty());
        const ImportedCurve zma = curveOf(ImportedCurve::Kind::Zma, "10 8\n100 4\n", 20);
        QCOMPARE(zma.shown(Q::Impedance, 10, 1000), (QList<QPointF>{{10, 80}, {100, 40}}));
        QVERIFY(zma.shown(Q::Spl, 10, 1000).isEmpty());
    }

    // A curve with more points than a project keeps is thinned evenly over the octaves,
    // its ends kept; a shorter one is left whole.
    void thinned()
    {
        QList<ImportedCurve::Point> points;
        for (int i = 1; i <= 24000; ++i)
            points.append({double(i), double(i % 7), 0});
        const QList<ImportedCurve::Point> thin = ImportedCurve::thinned(points, 500);
        QVERIFY(thin.size() <= 500);
        QVERIFY(thin.size() > 300); // below 50 Hz the input has fewer points than steps
        QCOMPARE(thin.constFirst().frequency, 1.0);
        QCOMPARE(thin.constLast().frequency, 24000.0);
        // No gap wider than two steps where the input has points to offer.
        const double step = std::log(24000.0) / 499;
        for (qsizetype i = 1; i < thin.size(); ++i) {
            QVERIFY(thin[i].frequency > thin[i - 1].frequency);
            const double gap = std::log(thin[i].frequency / thin[i - 1].frequency);
            QVERIFY(gap <= 2 * step || thin[i].frequency == thin[i - 1].frequency + 1);
        }
        QCOMPARE(ImportedCurve::thinned(points.first(300), 500).size(), 300);
    }
};

VENTARO_TEST_GUILESS_MAIN(TestImportedCurves)
#include "tst_importedcurves.moc"
