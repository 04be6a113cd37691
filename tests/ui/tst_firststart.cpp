/*
 * Runs the window as on a first start. initTestCase points the database at the build's packaged
 * file, clears the settings and the app-data folder, and puts the save file in that emptied
 * folder, so no saved design can be found. realDriverAndCurves then checks three things: the shown
 * driver is the first model of the first vendor, its parameter labels show non-zero values, and
 * each of the three tabs draws a finite 201-point curve whose -3 dB label lies inside the plot's
 * frequency range. cleanupTestCase removes the app-data folder again.
 */
#include "db/speakerdatabase.h"
#include "project/projectfile.h"
#include "testhelpers.h"
#include "ui/mainwindow.h"
#include "ui/plot.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGraphicsSimpleTextItem>
#include <QLabel>
#include <QLineSeries>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>

#include <cmath>

// The program's first start on a fresh account: no settings, no user database, no saved
// design; the drivers come from the packaged database the build puts in its run folder.
class TestFirstStart : public QObject
{
    Q_OBJECT

private:
    // Returns the text of the first parentless simple text item the scene lists, or an empty
    // string when there is none yet; text items with a parent are skipped.
    static QString cutoffLabel(const Plot &plot)
    {
        const auto items = plot.scene()->items();
        for (QGraphicsItem *item : items) {
            if (item->parentItem() == nullptr && item->type() == QGraphicsSimpleTextItem::Type)
                return static_cast<QGraphicsSimpleTextItem *>(item)->text();
        }
        return QString();
    }

private slots:
    void initTestCase()
    {
        // A missing or empty packaged database fails here, before any window is built.
        QVERIFY(QFileInfo(VENTARO_PACKAGED_DATABASE).size() > 0);
        // Only the build's packaged file is offered as a candidate, so no other location can
        // supply the drivers.
        SpeakerDatabase::setPackagedDatabaseCandidates({VENTARO_PACKAGED_DATABASE});
        // Settings and the app-data folder are wiped first. The save path is then set inside that
        // emptied folder, so it holds no design to restore.
        QSettings().clear();
        QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation))
            .removeRecursively();
        ProjectFile::setSaveFilePath(
            QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) +
            "/ventaro_save.xml");
    }

    // Removes the app-data folder with whatever the run wrote into it.
    void cleanupTestCase()
    {
        QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation))
            .removeRecursively();
    }

    void realDriverAndCurves()
    {
        MainWindow window;
        window.resize(1300, 720);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // The first driver of the packaged database, as the vendor and model lists sort it.
        QVERIFY(SpeakerDatabase::userDatabaseExists());
        // More than one vendor is required. The expected driver is then taken from the first
        // vendor's first model, in the order these lists return.
        const QStringList vendors = SpeakerDatabase::vendors();
        QVERIFY(vendors.size() > 1);
        const QString model = SpeakerDatabase::modelsOfVendor(vendors.first()).first();
        const Speaker first = SpeakerDatabase::findSpeaker(vendors.first(), model);
        const Speaker shown = window.getCurrentSpeaker();
        QCOMPARE(shown.getVendor(), vendors.first());
        QCOMPARE(shown.getModel(), model);
        // Beyond vendor and model, the whole speaker must equal the database entry.
        QVERIFY(shown == first);
        QCOMPARE(child<QComboBox>(window, "vendorComboBox")->currentText(), vendors.first());
        QCOMPARE(child<QComboBox>(window, "modelComboBox")->currentText(), model);

        // Every parameter the window shows is a real, non-zero value.
        const QList<QPair<const char *, double>> labels = {
            {"fsValueLabel", first.getFs()},   {"qtsValueLabel", first.getQts()},
            {"vasValueLabel", first.getVas()}, {"splValueLabel", first.getSpl()},
            {"zValueLabel", first.getZ()},     {"diaValueLabel", first.getDia()},
            {"vcValueLabel", first.getVc()}};
        // Each value must be above zero, and its label must read exactly QString::number of it, so
        // a Qts of 0.35 must show "0.35".
        for (const auto &[name, value] : labels) {
            QVERIFY2(value > 0, name);
            QCOMPARE(child<QLabel>(window, name)->text(), QString::number(value));
        }

        // A drawn curve on each tab, and its -3 dB marker inside the plotted range.
        const QRegularExpression marker("^-3 dB at ([0-9.]+) Hz$");
        const char *plots[] = {"sealedPlot", "portedPlot", "bandPassPlot"};
        // Tabs 0 to 2 are made current in turn and matched to their plots by the order of the
        // names above.
        for (int tab = 0; tab < 3; ++tab) {
            child<QTabWidget>(window, "tabWidget")->setCurrentIndex(tab);
            const Plot *plot = child<Plot>(window, plots[tab]);
            const QList<QPointF> points = plot->getSeries()->points();
            // Each curve has 201 points, and none may hold a NaN or infinity.
            QCOMPARE(points.size(), 201);
            for (const QPointF &p : points)
                QVERIFY2(std::isfinite(p.x()) && std::isfinite(p.y()), plots[tab]);
            // Retries until the label reads like "-3 dB at 45.2 Hz"; the failure message shows the
            // label actually found.
            QTRY_VERIFY2(marker.match(cutoffLabel(*plot)).hasMatch(),
                         qPrintable(plots[tab] + QString(": ") + cutoffLabel(*plot)));
            // The captured number, e.g. 45.2, must lie between the plot's minimum and maximum
            // frequency.
            const double cutoff = marker.match(cutoffLabel(*plot)).captured(1).toDouble();
            qInfo("%s: %s", plots[tab], qPrintable(cutoffLabel(*plot)));
            QVERIFY2(cutoff >= plot->getMinFrequency() && cutoff <= plot->getMaxFrequency(),
                     qPrintable(plots[tab] + QString(": ") + cutoffLabel(*plot)));
        }
    }
};

VENTARO_TEST_MAIN(TestFirstStart)
#include "tst_firststart.moc"
