#include "benchdatabase.h"
#include "db/speakerdatabase.h"
#include "project/projectfile.h"
#include "testenvironment.h"
#include "ui/listdialog.h"
#include "ui/mainwindow.h"

#include <QComboBox>
#include <QStandardPaths>
#include <QTest>

// Choosing and finding drivers in a database of 20 000 (200 vendors of 100 models), each
// beside a floor measured in the same run. Run by hand, for example with -median 9.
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
    // shown.
    void vendorChange()
    {
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *vendors = window.findChild<QComboBox *>("vendorComboBox");
        auto *models = window.findChild<QComboBox *>("modelComboBox");
        const QString first = vendors->itemText(0);
        const QString last = vendors->itemText(vendors->count() - 1);
        bool flip = false;
        QBENCHMARK
        {
            choose(vendors, flip ? first : last);
            choose(models, "W50");
            QCoreApplication::processEvents();
            flip = !flip;
        }
        QCOMPARE(window.getCurrentSpeaker().getModel(), "W50");
        QVERIFY(window.getCurrentSpeaker().isValid());
    }

    // The vendor alone: its models listed under "?", the macro begun, the labels.
    void vendorOnly()
    {
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *vendors = window.findChild<QComboBox *>("vendorComboBox");
        const QString first = vendors->itemText(0);
        const QString last = vendors->itemText(vendors->count() - 1);
        bool flip = false;
        QBENCHMARK
        {
            choose(vendors, flip ? first : last);
            QCoreApplication::processEvents();
            flip = !flip;
        }
    }

    // The floor: the three tab refreshes and the repaint alone.
    void threeTabRefreshes()
    {
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QBENCHMARK
        {
            window.refreshSealedTab(window.getSealedBox());
            window.refreshPortedTab(window.getPortedBox());
            window.refreshBandPassTab(window.getBandPassBox());
            QCoreApplication::processEvents();
        }
    }

    // A search over every driver of the database.
    void search()
    {
        int found = 0;
        QBENCHMARK
        {
            found = int(SpeakerDatabase::searchByParameter("vas", 40, 120).size());
        }
        QVERIFY(found > 0 && found < driverCount);
    }

    // The floor: one number compared in each of 20 000 records held in memory.
    void plainLoop()
    {
        QList<Speaker> drivers;
        for (int i = 0; i < driverCount; ++i)
            drivers.append(BenchDatabase::generatedDriver(i));
        int found = 0;
        QBENCHMARK
        {
            found = 0;
            for (const Speaker &s : std::as_const(drivers))
                found += s.getVas() >= 40 && s.getVas() <= 120;
        }
        QVERIFY(found > 0);
    }

    // From the search dialog's request to the result list on screen.
    void searchToList()
    {
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QBENCHMARK
        {
            window.onSearchRequested("vas", 40, 120);
            QCoreApplication::processEvents();
        }
        QVERIFY(window.findChild<ListDialog *>());
    }
};

VENTARO_TEST_MAIN(BenchSpeakerSelection)
#include "bench_speakerselection.moc"
