#include "benchdatabase.h"
#include "db/speakerdatabase.h"
#include "floorchart.h"
#include "model/enclosureanalysis.h"
#include "model/enclosureresponse.h"
#include "paintcounter.h"
#include "project/projectfile.h"
#include "testenvironment.h"
#include "ui/mainwindow.h"
#include "ui/plot.h"

#include <QComboBox>

#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

// The window's refreshes with the database the program ships and with a large one.
class BenchMainWindow : public QObject
{
    Q_OBJECT

private:
    static void databaseRows()
    {
        QTest::addColumn<int>("drivers");
        QTest::newRow("packaged database") << 0;
        QTest::newRow("20000 drivers") << 20000;
    }

    QTemporaryDir cache;

    // Generates the large database once and copies it in for each row that needs it.
    bool prepare(int drivers)
    {
        const QString path = SpeakerDatabase::userDatabasePath();
        bool ok = false;
        if (drivers == 0) {
            ok = BenchDatabase::writePackaged(path);
        } else {
            const QString generated = cache.filePath(QString::number(drivers) + ".xml");
            ok = (QFile::exists(generated) || BenchDatabase::writeGenerated(generated, drivers)) &&
                 (!QFile::exists(path) || QFile::remove(path)) && QFile::copy(generated, path);
            QFile copy(path);
            ok = ok && copy.open(QIODevice::ReadWrite) &&
                 copy.setFileTime(QDateTime::currentDateTime().addDays(1),
                                  QFileDevice::FileModificationTime);
        }
        ProjectFile::setSaveFilePath(
            QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) +
            "/no_such_save.xml");
        return ok;
    }

    // Reads the database before the window is built, so that the window finds it read
    // and starts no worker: callgrind would count what a worker did before the
    // measured loop into the loop (it zeroes the counts of the measuring thread only).
    static void readAhead() { SpeakerDatabase::vendors(); }

private slots:
    void construction_data() { databaseRows(); }

    // Building the window: database start-up step, lists, first driver, three curves.
    void construction()
    {
        QFETCH(int, drivers);
        if (!prepare(drivers))
            QSKIP("no database to measure with");
        QBENCHMARK_ONCE
        {
            MainWindow window;
        }
    }

    void editToPaintedChart_data()
    {
        QTest::addColumn<int>("drivers");
        QTest::addColumn<QString>("graph");
        QTest::newRow("floor: bare chart of the plot's size, one replace, repaint")
            << -1 << QString();
        for (const char *graph : {"response", "excursion"}) {
            QTest::addRow("packaged database, %s", graph) << 0 << QString(graph);
            QTest::addRow("20000 drivers, %s", graph) << 20000 << QString(graph);
        }
    }

    // A new sealed box reaches the window (as an alignment announces it) and the chart
    // is repainted; the other tabs' charts are not touched. The floor: a bare chart view
    // as large as the sealed plot, one replace of precomputed points and the repaint.
    void editToPaintedChart()
    {
        QFETCH(int, drivers);
        QFETCH(QString, graph);
        if (drivers < 0) {
            if (!prepare(0))
                QSKIP("no database to measure with");
            MainWindow window;
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            const QSize size = window.findChild<Plot *>("sealedPlot")->size();
            const Speaker speaker = window.getCurrentSpeaker();
            window.hide();
            FloorChart floor(size);
            const QList<QPointF> a = EnclosureResponse(speaker, SealedBox(40), 1).sample(10, 1000);
            const QList<QPointF> b = EnclosureResponse(speaker, SealedBox(41), 1).sample(10, 1000);
            QVERIFY(floor.measure(a, b));
            return;
        }
        if (!prepare(drivers))
            QSKIP("no database to measure with");
        readAhead();
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        if (graph == "excursion") {
            auto *choice = window.findChild<QComboBox *>("sealedGraphComboBox");
            choice->setCurrentIndex(choice->findData(int(EnclosureAnalysis::Quantity::Excursion)));
        }
        QCoreApplication::processEvents();
        Plot *plot = window.findChild<Plot *>("sealedPlot");
        QVERIFY(plot->getSeries()->count() > 0);
        PaintCounter paints;
        plot->viewport()->installEventFilter(&paints);
        PaintCounter otherPaints;
        window.findChild<Plot *>("portedPlot")->viewport()->installEventFilter(&otherPaints);
        window.findChild<Plot *>("bandPassPlot")->viewport()->installEventFilter(&otherPaints);
        double volume = 40;
        int iterations = 0;
        QBENCHMARK
        {
            volume = volume == 40 ? 41 : 40;
            emit window.currentSealedBoxChanged(SealedBox(volume));
            QCoreApplication::processEvents();
            ++iterations;
        }
        QVERIFY(paints.count >= iterations);
        QCOMPARE(otherPaints.count, 0);
    }

    void driverChange_data() { databaseRows(); }

    // A new current driver: value labels, three tab refreshes, repaint of the shown one.
    void driverChange()
    {
        QFETCH(int, drivers);
        if (!prepare(drivers))
            QSKIP("no database to measure with");
        readAhead();
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QStringList vendors = SpeakerDatabase::vendors();
        QVERIFY(!vendors.isEmpty());
        const QStringList models = SpeakerDatabase::modelsOfVendor(vendors.last());
        const Speaker a = SpeakerDatabase::findSpeaker(vendors.last(), models.first());
        const Speaker b = SpeakerDatabase::findSpeaker(vendors.last(), models.last());
        QVERIFY(a.isValid() && b.isValid());
        PaintCounter paints;
        window.findChild<Plot *>("sealedPlot")->viewport()->installEventFilter(&paints);
        bool flip = false;
        int iterations = 0;
        QBENCHMARK
        {
            window.setCurrentSpeaker(flip ? a : b);
            QCoreApplication::processEvents();
            flip = !flip;
            ++iterations;
        }
        QVERIFY(paints.count >= iterations);
    }

    void driverLookup_data() { databaseRows(); }

    // What a model pick asks the database before the window refreshes (the database's
    // own cost, outside the window).
    void driverLookup()
    {
        QFETCH(int, drivers);
        if (!prepare(drivers))
            QSKIP("no database to measure with");
        const QStringList vendors = SpeakerDatabase::vendors();
        QVERIFY(!vendors.isEmpty());
        const QString model = SpeakerDatabase::modelsOfVendor(vendors.last()).last();
        QBENCHMARK
        {
            QVERIFY(SpeakerDatabase::findSpeaker(vendors.last(), model).isValid());
        }
    }
};

VENTARO_TEST_MAIN(BenchMainWindow)
#include "bench_mainwindow.moc"
