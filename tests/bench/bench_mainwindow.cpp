#include "benchdatabase.h"
#include "db/speakerdatabase.h"
#include "floorchart.h"
#include "model/enclosureanalysis.h"
#include "paintcounter.h"
#include "pairedrounds.h"
#include "project/chartcontent.h"
#include "project/projectfile.h"
#include "testenvironment.h"
#include "ui/mainwindow.h"
#include "ui/plot.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHash>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

// The window's work after an edit or a new driver, in steady state, beside floors that
// are the least any program must do for the same picture (see floorchart.h): warm-up
// rounds first, then 15 rounds that run the work and its floor in turns
// (pairedrounds.h). Each line printed gives the median ratio and its spread in processor
// time. Run by hand; one row alone with, for example,
//   bench_mainwindow boxEdit:"20000 drivers, sealed, excursion"
// Where the kernel does not let a process count its own instructions, callgrind counts
// them: valgrind --tool=callgrind --collect-atstart=no --toggle-collect='*measure*' ...
class BenchMainWindow : public QObject
{
    Q_OBJECT

private:
    static void databaseColumn() { QTest::addColumn<int>("drivers"); }

    static const char *databaseName(int drivers)
    {
        return drivers == 0 ? "packaged database" : "20000 drivers";
    }

    QTemporaryDir cache;
    int prepared = -1;

    // Puts the packaged database or a generated one of that many drivers in the user's
    // place, and reads it, before a window is built. The generated one is made once.
    bool prepare(int drivers)
    {
        ProjectFile::setSaveFilePath(
            QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) +
            "/no_such_save.xml");
        if (drivers == prepared)
            return true;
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
        prepared = ok ? drivers : -1;
        // Read before the window is built, so that no worker runs during the rounds.
        return ok && !SpeakerDatabase::vendors().isEmpty();
    }

    static bool showWindow(QWidget &window)
    {
        window.show();
        return QTest::qWaitForWindowExposed(&window);
    }

private slots:
    void boxEdit_data()
    {
        databaseColumn();
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("quantity");
        for (int drivers : {0, 20000}) {
            for (BoxKind kind : allBoxKinds) {
                for (EnclosureAnalysis::Quantity quantity : EnclosureAnalysis::allQuantities) {
                    if (!ChartContent::applies(kind, quantity))
                        continue;
                    QTest::addRow("%s, %s, %s", databaseName(drivers),
                                  boxKinds[std::size_t(kind)].cliName,
                                  qPrintable(EnclosureAnalysis::quantityName(quantity)))
                        << drivers << int(kind) << int(quantity);
                }
            }
        }
    }

    // A new box volume typed into the tab's field: the field command, the tab's values,
    // the chosen graph computed and drawn, the repaint. The floor: a bare chart of the
    // plot's size with the same ranges and limit line, whose points are replaced by the
    // same curve computed beforehand, and the repaint.
    void boxEdit()
    {
        QFETCH(int, drivers);
        QFETCH(int, kind);
        QFETCH(int, quantity);
        if (!prepare(drivers))
            QSKIP("no database to measure with");
        MainWindow window;
        QVERIFY(showWindow(window));
        window.findChild<QTabWidget *>("tabWidget")->setCurrentIndex(kind);
        Plot *plot = window.plotOf(BoxKind(kind));
        const char *fields[] = {"sealedVolumeDoubleSpinBox", "portedVolumeDoubleSpinBox",
                                "bandPassPortedVolumeDoubleSpinBox"};
        auto *field = window.findChild<QDoubleSpinBox *>(fields[kind]);
        auto *choice = plot->parentWidget()->findChild<QComboBox *>();
        QVERIFY(field && choice);
        choice->setCurrentIndex(choice->findData(quantity));
        QCOMPARE(int(plot->getQuantity()), quantity);
        QCoreApplication::processEvents();

        const double volumes[2] = {field->value(), field->value() + 1};
        ShownCurve shown[2];
        for (int i : {1, 0}) {
            field->setValue(volumes[i]);
            QCoreApplication::processEvents();
            shown[i] = shownBy(*plot);
        }
        QVERIFY(!shown[0].points.isEmpty());
        FloorChart floor(plot->size(), shown[0].logValues);
        floor.setCurves(shown[0], shown[1]);
        QVERIFY(showWindow(floor.view));

        PaintCounter paints;
        plot->viewport()->installEventFilter(&paints);
        PaintCounter floorPaints;
        floor.view.viewport()->installEventFilter(&floorPaints);
        bool flip = false;
        int edits = 0;
        const auto edit = [&] {
            flip = !flip;
            field->setValue(volumes[flip ? 1 : 0]);
            QCoreApplication::processEvents();
            ++edits;
        };
        PairedRounds::Options options;
        options.repeat = 4;
        const PairedRounds::Result result = PairedRounds::measure(
            edit, [&floor] { floor.step(); }, options);
        PairedRounds::print(QTest::currentDataTag(), result, options.repeat);
        QVERIFY(paints.count >= edits);
        QVERIFY(floorPaints.count >= edits);
    }

    void driverChange_data()
    {
        databaseColumn();
        QTest::newRow(databaseName(0)) << 0;
        QTest::newRow(databaseName(20000)) << 20000;
    }

    // A new current driver: value labels, the three tabs' values and curves, the repaint
    // of the one shown. The floor: three bare charts in tabs, each of the plot's size and
    // ranges, whose points are replaced by the same curves computed beforehand, and the
    // repaint of the one shown.
    void driverChange()
    {
        QFETCH(int, drivers);
        if (!prepare(drivers))
            QSKIP("no database to measure with");
        MainWindow window;
        QVERIFY(showWindow(window));
        const QStringList vendors = SpeakerDatabase::vendors();
        const QStringList models = SpeakerDatabase::modelsOfVendor(vendors.last());
        const Speaker speakers[2] = {SpeakerDatabase::findSpeaker(vendors.last(), models.first()),
                                     SpeakerDatabase::findSpeaker(vendors.last(), models.last())};
        QVERIFY(speakers[0].isValid() && speakers[1].isValid());
        ShownCurve shown[2][boxKindCount];
        for (int i : {1, 0}) {
            window.setCurrentSpeaker(speakers[i]);
            QCoreApplication::processEvents();
            for (BoxKind kind : allBoxKinds)
                shown[i][int(kind)] = shownBy(*window.plotOf(kind));
        }
        Plot *plot = window.plotOf(BoxKind::Sealed);
        FloorTabs floor(plot->size());
        for (BoxKind kind : allBoxKinds)
            floor.chart(int(kind)).setCurves(shown[0][int(kind)], shown[1][int(kind)]);
        QVERIFY(showWindow(floor.tabs));
        // The page, not the tab widget, as large as the plot.
        const QSize page = floor.tabs.currentWidget()->size();
        floor.tabs.resize(floor.tabs.size() + plot->size() - page);
        QCoreApplication::processEvents();

        PaintCounter paints;
        plot->viewport()->installEventFilter(&paints);
        bool flip = false;
        int changes = 0;
        const auto change = [&] {
            flip = !flip;
            window.setCurrentSpeaker(speakers[flip ? 1 : 0]);
            QCoreApplication::processEvents();
            ++changes;
        };
        PairedRounds::Options options;
        options.repeat = 4;
        const PairedRounds::Result result = PairedRounds::measure(
            change, [&floor] { floor.step(); }, options);
        PairedRounds::print(QTest::currentDataTag(), result, options.repeat);
        QVERIFY(paints.count >= changes);
    }

    void driverLookup_data() { driverChange_data(); }

    // What a model pick asks the database before the window refreshes. The floor: one
    // lookup in a hash of the same drivers by vendor and model, built beforehand.
    void driverLookup()
    {
        QFETCH(int, drivers);
        if (!prepare(drivers))
            QSKIP("no database to measure with");
        const QStringList vendors = SpeakerDatabase::vendors();
        const QString vendor = vendors.last();
        const QString model = SpeakerDatabase::modelsOfVendor(vendor).last();
        QHash<QString, Speaker> byName;
        for (const QString &v : vendors) {
            for (const QString &m : SpeakerDatabase::modelsOfVendor(v))
                byName.insert(v + QChar(0) + m, SpeakerDatabase::findSpeaker(v, m));
        }
        Speaker found;
        Speaker floorFound;
        PairedRounds::Options options;
        options.repeat = 1000;
        const PairedRounds::Result result = PairedRounds::measure(
            [&] { found = SpeakerDatabase::findSpeaker(vendor, model); },
            [&] { floorFound = byName.value(vendor + QChar(0) + model); }, options);
        PairedRounds::print(QTest::currentDataTag(), result, options.repeat);
        QVERIFY(found.isValid());
        QCOMPARE(found.getModel(), floorFound.getModel());
    }
};

VENTARO_TEST_MAIN(BenchMainWindow)
#include "bench_mainwindow.moc"
