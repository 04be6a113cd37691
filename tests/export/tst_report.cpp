#include "export/report.h"
#include "export/reportdrawing.h"
#include "exporttools.h"
#include "model/enclosureresponse.h"
#include "model/unitsystem.h"
#include "project/design.h"
#include "testhelpers.h"

#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTest>

// The report page, drawn into a PDF and read back with poppler's tools.
class TestReport : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir dir;

    // 50 L tuned to 40 Hz with a 20 cm wide slot: 9.45 cm of diameter make it 3.5 cm high.
    static Design slotDesign()
    {
        Design d;
        d.speaker = driver("Acme", "W8", 30, 50, 0.4);
        d.tabIndex = int(BoxKind::Ported);
        d.portedBox = PortedBox(1, 50, 40, 9.45);
        d.portedBox.updatePortLen();
        d.portedBox.setSlotWidth(20);
        d.portedBox.setSlotActivated(true);
        d.sealedBox.setVolume(40);
        d.bandPassBox = BandPassBox(2, 20, 15, 60, 8.26);
        d.bandPassBox.updatePortLen();
        d.properties.setTitle("Living room subwoofer");
        d.properties.setNote("Birch plywood, glued and screwed.\nPort rounded over on both ends.");
        return d;
    }

    // Writes the report of one tab to a landscape A4 PDF, the chart drawn as a frame with
    // a word in it; returns the file.
    QString writePdf(const Design &design, BoxKind kind, const QString &name)
    {
        const QString path = dir.filePath(name);
        QPdfWriter writer(path);
        writer.setResolution(96);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                         QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
        QPainter painter;
        if (!painter.begin(&writer))
            return QString();
        Report::paint(painter, writer.pageLayout(), writer.resolution(), design, kind,
                      [](QPainter &p, const QRectF &rect) {
                          p.drawRect(rect);
                          p.drawText(rect, Qt::AlignCenter, "CHARTAREA");
                      });
        return painter.end() ? path : QString();
    }

    static QString pdfText(const QString &pdf)
    {
        const ToolRun run = runTool("pdftotext", {"-layout", pdf, "-"});
        return run.ok() ? QString::fromUtf8(run.out) : QString();
    }

private slots:
    void initTestCase() { QVERIFY(dir.isValid()); }

    // One landscape page with the title, the summary, the chart and the note.
    void onePage()
    {
        const QString pdf = writePdf(slotDesign(), BoxKind::Ported, "ported.pdf");
        QVERIFY(!pdf.isEmpty());

        const ToolRun info = runTool("pdfinfo", {pdf});
        QVERIFY2(info.ok(), qPrintable(info.describe()));
        const QString infoText = QString::fromUtf8(info.out);
        QCOMPARE(matchedNumbers(infoText, "Pages:\\s+(\\d+)"), QList<double>{1});
        const QList<double> size = matchedNumbers(infoText, "Page size:\\s+([0-9.]+) x ([0-9.]+)");
        QCOMPARE(size.size(), 2);
        QVERIFY2(size[0] > size[1], qPrintable(infoText));

        const QString text = pdfText(pdf);
        for (const char *expected : {"Living room subwoofer",
                                     "Loudspeaker(s): 1",
                                     "Acme W8",
                                     "Spl: 88 dB",
                                     "Fs: 30 Hz",
                                     "Qts: 0.4",
                                     "Vas: 50 L",
                                     "Dia: 0.2 m",
                                     "Xmax: 5 mm",
                                     "Z: 8 Ohm",
                                     "Re: 0 Ohm",
                                     "Vc: 1",
                                     "Enclosure: ported",
                                     "Volume: 50.00 L",
                                     "Slot port: 20.0 x 3.5 cm",
                                     "Port Length: ",
                                     "Port #: 1",
                                     "Fb: 40 Hz",
                                     "CHARTAREA",
                                     "Birch plywood, glued and screwed.",
                                     "Port rounded over on both ends."})
            QVERIFY2(text.contains(expected), qPrintable(expected + QString("\n") + text));
        QVERIFY(!text.contains("Port Diameter"));
        // Top to bottom: title, summary, chart, note.
        QVERIFY(text.indexOf("Living room") < text.indexOf("Loudspeaker(s)"));
        QVERIFY(text.indexOf("Fb: 40 Hz") < text.indexOf("CHARTAREA"));
        QVERIFY(text.indexOf("CHARTAREA") < text.indexOf("Birch plywood"));
    }

    // In imperial units the volumes, the port and the driver's sizes are converted, each
    // by its exact factor (1 in = 2.54 cm, 1 ft³ = 28.316846592 L); the rest is the same.
    void imperial()
    {
        Units::setCurrent(UnitSystem::Imperial);
        const QString ported = pdfText(writePdf(slotDesign(), BoxKind::Ported, "imperial.pdf"));
        Design design = slotDesign();
        design.driverCount = 2;
        const QString bandpass = pdfText(writePdf(design, BoxKind::BandPass, "imperial2.pdf"));
        Units::setCurrent(UnitSystem::Metric);
        // 50 L, 20 x 3.5 cm, 0.2 m, 5 mm; the bandpass box 20 L and 15 L.
        for (const char *expected :
             {"Volume: 1.77 ft³", "Slot port: 7.87 x 1.38 in", "Vas: 1.76573 ft³",
              "Dia: 7.87402 in", "Xmax: 0.19685 in", "Fs: 30 Hz", "Fb: 40 Hz"})
            QVERIFY2(ported.contains(QString::fromUtf8(expected)),
                     qPrintable(expected + QString("\n") + ported));
        QVERIFY(!ported.contains(" cm") && !ported.contains(" L ") && !ported.contains(" mm"));
        for (const char *expected : {"Sealed Volume: 0.71 ft³", "Ported Volume: 0.53 ft³"})
            QVERIFY2(bandpass.contains(QString::fromUtf8(expected)),
                     qPrintable(expected + QString("\n") + bandpass));
    }

    void kinds_data()
    {
        QTest::addColumn<BoxKind>("kind");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("sealed") << BoxKind::Sealed
                                << QStringList{"Enclosure: sealed", "Volume: 40.00 L"};
        QTest::newRow("bandpass") << BoxKind::BandPass
                                  << QStringList{"Loudspeaker(s): 2",
                                                 "Enclosure: bandpass",
                                                 "Sealed Volume: 20.00 L",
                                                 "Ported Volume: 15.00 L",
                                                 "Port Diameter: 8.3 cm",
                                                 "Port #: 2",
                                                 "Fb: 60 Hz"};
        // Fb = Fs(with mass)·√(1 + Vas/Vb): 80 + 41.25 g on the 6.5" radiator's 1.0426 mm/N
        // give 14.16 Hz, times √(1 + 26.2/30) = 19.37 Hz.
        QTest::newRow("passive radiator")
            << BoxKind::PassiveRadiator
            << QStringList{"Enclosure: passive radiator", "Volume: 30.00 L", "Radiators: 1",
                           "Added mass: 41.25 g",         "Fb: 19.37 Hz",    "Notch: 14.16 Hz"};
    }

    void kinds()
    {
        QFETCH(BoxKind, kind);
        QFETCH(QStringList, expected);
        Design design = slotDesign();
        design.driverCount = kind == BoxKind::BandPass ? 2 : 1;
        design.passiveRadiatorBox.setBoxVolume(30);
        design.passiveRadiatorBox.setAddedMass(41.25);
        const QString text = pdfText(writePdf(design, kind, "kind.pdf"));
        for (const QString &item : expected)
            QVERIFY2(text.contains(item), qPrintable(item + "\n" + text));
        QVERIFY(!text.contains("Slot port"));
    }

    // A driver whose port velocity can be computed gets a line on its port between the
    // chart and the note: here 1 W through a 9.45 cm port, far below 17 m/s, in a box
    // 36.8 cm inside (the cube of 50 L) that its slot fits.
    void portFitLine()
    {
        Design design = slotDesign();
        QVERIFY(!pdfText(writePdf(design, BoxKind::Ported, "bare.pdf")).contains("Port air"));
        design.speaker.setRe(5.5);
        design.speaker.setBl(7);
        design.speaker.setQms(4);
        // The PDF may set "fi" as one ligature.
        const QString text =
            pdfText(writePdf(design, BoxKind::Ported, "fit.pdf")).replace(QChar(0xFB01), "fi");
        QVERIFY2(text.contains("Port air velocity:"), qPrintable(text));
        QVERIFY2(text.contains("peak at 1 W (limit 17 m/s). The port fits the box."),
                 qPrintable(text));
        QVERIFY(text.indexOf("CHARTAREA") < text.indexOf("Port air velocity"));
        QVERIFY(text.indexOf("Port air velocity") < text.indexOf("Birch plywood"));
    }

    // The chain, its boost and the wiring each get a line under the chart.
    void chainLines()
    {
        Design design = slotDesign();
        QVERIFY(!pdfText(writePdf(design, BoxKind::Ported, "plain.pdf")).contains("chain"));
        design.chain(BoxKind::Ported).stages = {SignalStage::peakingEq(40, 2, 6)};
        design.wiring.layout = Wiring::Layout::Series;
        const QString text =
            pdfText(writePdf(design, BoxKind::Ported, "chain.pdf")).replace(QChar(0xFB01), "fi");
        QVERIFY2(text.contains("Signal chain: Peaking EQ, 40 Hz, Q 2, +6 dB."), qPrintable(text));
        QVERIFY2(text.contains("Largest boost: 6 dB at 39.8 Hz, 3.98 W from the amplifier."),
                 qPrintable(text));
        QVERIFY2(text.contains("Wiring: drivers in series."), qPrintable(text));
    }

    // Below the chart, the box to build: a 27 L cube of 18 mm board with nothing inside is
    // 33.6 cm outside, cut from front and back of 30 x 30, top and bottom of 33.6 x 33.6
    // and sides of 33.6 x 30; a bandpass box adds its divider. A box that cannot hold its
    // driver says so.
    void boxToBuild()
    {
        Design design = slotDesign();
        design.sealedBox.setVolume(27);
        ChamberBuild cube;
        cube.setShapeText("cube");
        design.sealedBox.setBuild(cube);
        // Lines may wrap: compare with the blanks made single.
        const QString text = pdfText(writePdf(design, BoxKind::Sealed, "build.pdf")).simplified();
        for (const char *expected :
             {"outside 33.6 × 33.6 × 33.6 cm", "wall 1.8 cm", "gross 27.00 L",
              "Front 1 × 30.0 × 30.0", "Top and bottom 2 × 33.6 × 33.6", "Sides 2 × 33.6 × 30.0",
              "Driver cut-out Ø 20.0 cm."})
            QVERIFY2(text.contains(QString::fromUtf8(expected)),
                     qPrintable(expected + QString("\n") + text));
        QVERIFY(!text.contains("Cannot be built"));
        QVERIFY(text.indexOf("CHARTAREA") < text.indexOf("Box to build"));
        QVERIFY(text.indexOf("Box to build") < text.indexOf("Birch plywood"));

        design.speaker.setDia(0.4);
        const QString bandpass =
            pdfText(writePdf(design, BoxKind::BandPass, "build2.pdf")).simplified();
        QVERIFY2(bandpass.contains("Divider 1 ×"), qPrintable(bandpass));
        QVERIFY2(bandpass.contains("Cannot be built as drawn"), qPrintable(bandpass));
    }

    // Each block leaves the painter's font as it found it.
    void renderKeepsTheFont()
    {
        QImage image(800, 400, QImage::Format_RGB32);
        QPainter painter(&image);
        QFont font("DejaVu Serif", 17);
        font.setItalic(true);
        painter.setFont(font);
        const Design d = slotDesign();
        const QRectF rect(0, 0, 800, 400);
        ReportDrawing::speaker(painter, d.speaker, rect);
        QCOMPARE(painter.font(), font);
        ReportDrawing::box(painter, BoxRef(d.sealedBox), rect);
        QCOMPARE(painter.font(), font);
        ReportDrawing::box(painter, BoxRef(d.portedBox), rect);
        QCOMPARE(painter.font(), font);
        ReportDrawing::box(painter, BoxRef(d.bandPassBox), rect);
        QCOMPARE(painter.font(), font);
        ReportDrawing::system(painter, EnclosureResponse(d.speaker, d.bandPassBox, 2), rect);
        QCOMPARE(painter.font(), font);
    }
};

VENTARO_TEST_MAIN(TestReport)
#include "tst_report.moc"
