#include "benchdatabase.h"
#include "db/speakerdatabase.h"
#include "floorchart.h"
#include "pairedrounds.h"
#include "project/projectfile.h"
#include "testenvironment.h"
#include "ui/listdialog.h"
#include "ui/mainwindow.h"

#include <QComboBox>
#include <QListWidget>
#include <QStandardPaths>
#include <QTest>

// Choosing and finding drivers in a database of 20 000 (200 vendors of 100 models), each
// in steady state beside its floor in interleaved rounds (pairedrounds.h). Run by hand.
class BenchSpeakerSelection : public QObject
{
    Q_OBJECT

private:
    static constexpr int driverCount = 20000;

    // What the box does on a user's choice: it selects the item and reports it.
    static void choose(QComboBox *box, const QString &text)
    {
        box->setCurrentIndex(box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
        emit box->textActivated(text);
    }

    // The least a model list costs: a bare combo box emptied and filled with the vendor's
    // models, the current one chosen.
    static void fillModels(QComboBox &box, const QStringList &models, const QString &current)
    {
        box.clear();
        box.addItems(models);
        box.setCurrentIndex(box.findText(current));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(BenchDatabase::writeGenerated(SpeakerDatabase::userDatabasePath(), driverCount));
        ProjectFile::setSaveFilePath(
            QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) +
            "/no_such_save.xml");
        QCOMPARE(SpeakerDatabase::entries().size(), driverCount);
    }

    // A vendor chosen in the box and a model picked after it: the database queries, the
    // undo macro, the labels and the three tab refreshes, and the repaint of the chart
    // shown. The floor: the vendor's models filled into a bare combo box, and three bare
    // charts given the same curves computed beforehand, the shown one repainted.
    void vendorChange()
    {
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *vendors = window.findChild<QComboBox *>("vendorComboBox");
        auto *models = window.findChild<QComboBox *>("modelComboBox");
        const QString names[2] = {vendors->itemText(0), vendors->itemText(vendors->count() - 1)};
        const QStringList modelLists[2] = {SpeakerDatabase::modelsOfVendor(names[0]),
                                           SpeakerDatabase::modelsOfVendor(names[1])};
        ShownCurve shown[2][boxKindCount];
        for (int i : {1, 0}) {
            choose(vendors, names[i]);
            choose(models, "W50");
            QCoreApplication::processEvents();
            for (BoxKind kind : allBoxKinds)
                shown[i][int(kind)] = shownBy(*window.plotOf(kind));
        }
        FloorTabs floor(window.plotOf(BoxKind::Sealed)->size());
        for (BoxKind kind : allBoxKinds)
            floor.chart(int(kind)).setCurves(shown[0][int(kind)], shown[1][int(kind)]);
        floor.tabs.show();
        QVERIFY(QTest::qWaitForWindowExposed(&floor.tabs));
        QComboBox floorModels;
        bool flip = false;
        bool floorFlip = false;
        PairedRounds::Options options;
        options.repeat = 4;
        const PairedRounds::Result result = PairedRounds::measure(
            [&] {
                flip = !flip;
                choose(vendors, names[flip ? 1 : 0]);
                choose(models, "W50");
                QCoreApplication::processEvents();
            },
            [&] {
                floorFlip = !floorFlip;
                fillModels(floorModels, modelLists[floorFlip ? 1 : 0], "W50");
                floor.step();
            },
            options);
        PairedRounds::print("vendor and model chosen", result, options.repeat);
        QCOMPARE(window.getCurrentSpeaker().getModel(), "W50");
        QVERIFY(window.getCurrentSpeaker().isValid());
    }

    // The vendor alone: its models listed under "?", the macro begun, the labels. The
    // floor: the vendor's models filled into a bare combo box.
    void vendorOnly()
    {
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *vendors = window.findChild<QComboBox *>("vendorComboBox");
        const QString names[2] = {vendors->itemText(0), vendors->itemText(vendors->count() - 1)};
        const QStringList modelLists[2] = {SpeakerDatabase::modelsOfVendor(names[0]),
                                           SpeakerDatabase::modelsOfVendor(names[1])};
        QComboBox floorModels;
        bool flip = false;
        bool floorFlip = false;
        PairedRounds::Options options;
        options.repeat = 10;
        const PairedRounds::Result result = PairedRounds::measure(
            [&] {
                flip = !flip;
                choose(vendors, names[flip ? 1 : 0]);
                QCoreApplication::processEvents();
            },
            [&] {
                floorFlip = !floorFlip;
                fillModels(floorModels, modelLists[floorFlip ? 1 : 0], QString());
            },
            options);
        PairedRounds::print("vendor chosen", result, options.repeat);
    }

    // A search over every driver of the database. The floor: one number compared in each
    // of 20 000 records held in memory.
    void search()
    {
        QList<Speaker> drivers;
        for (int i = 0; i < driverCount; ++i)
            drivers.append(BenchDatabase::generatedDriver(i));
        int found = 0;
        int floorFound = 0;
        const PairedRounds::Result result = PairedRounds::measure(
            [&] { found = int(SpeakerDatabase::searchByParameter("vas", 40, 120).size()); },
            [&] {
                floorFound = 0;
                for (const Speaker &s : std::as_const(drivers))
                    floorFound += s.getVas() >= 40 && s.getVas() <= 120;
            });
        PairedRounds::print("search", result);
        QVERIFY(found > 0 && found < driverCount);
        QCOMPARE(found, floorFound);
    }

    // From the search dialog's request to the result list on screen. The floor: the same
    // search as a loop over records in memory, and its titles shown in a bare list view.
    void searchToList()
    {
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QList<Speaker> drivers;
        for (int i = 0; i < driverCount; ++i)
            drivers.append(BenchDatabase::generatedDriver(i));
        QListWidget list;
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        const PairedRounds::Result result = PairedRounds::measure(
            [&] {
                window.onSearchRequested("vas", 40, 120);
                QCoreApplication::processEvents();
            },
            [&] {
                QStringList titles;
                for (const Speaker &s : std::as_const(drivers)) {
                    if (s.getVas() >= 40 && s.getVas() <= 120)
                        titles << s.getVendor() + QLatin1Char(' ') + s.getModel();
                }
                list.clear();
                list.addItems(titles);
                QCoreApplication::processEvents();
            });
        PairedRounds::print("search to the result list", result);
        QVERIFY(window.findChild<ListDialog *>());
    }
};

VENTARO_TEST_MAIN(BenchSpeakerSelection)
#include "bench_speakerselection.moc"
