#include "benchdatabase.h"
#include "db/speakerdatabase.h"
#include "pairedrounds.h"
#include "project/projectfile.h"
#include "testenvironment.h"
#include "testhelpers.h"
#include "ui/mainwindow.h"
#include "ui/plot.h"

#include <QAction>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>

#include <memory>

// A box edit beside the same edit in a window that keeps no designs: the kept designs'
// curves are computed when the graph, the power or the kept set changes, so ten visible
// ones cost the edit little more than their share of the repaint.
class BenchCompare : public QObject
{
    Q_OBJECT

    // A window on the ported tab showing the graph, with kept designs of several volumes.
    static std::unique_ptr<MainWindow> window(int keptCount, Plot::Quantity graph)
    {
        auto shown = std::make_unique<MainWindow>();
        shown->resize(1024, 700);
        shown->show();
        if (!QTest::qWaitForWindowExposed(shown.get()))
            return nullptr;
        child<QTabWidget>(*shown, "tabWidget")->setCurrentIndex(int(BoxKind::Ported));
        auto *volume = child<QDoubleSpinBox>(*shown, "portedVolumeDoubleSpinBox");
        for (int i = 0; i < keptCount; ++i) {
            volume->setValue(20 + 5 * i);
            child<QAction>(*shown, "actionKeepDesign")->trigger();
        }
        auto *choice = child<QComboBox>(*shown, "portedGraphComboBox");
        choice->setCurrentIndex(choice->findData(int(graph)));
        return shown;
    }

    // One edit of the box volume as the user makes it, with the chart painted.
    static void edit(MainWindow &window, int &step)
    {
        auto *volume = child<QDoubleSpinBox>(window, "portedVolumeDoubleSpinBox");
        volume->setValue(++step % 2 ? 41 : 39);
        window.plotOf(BoxKind::Ported)->viewport()->repaint();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(BenchDatabase::writePackaged(SpeakerDatabase::userDatabasePath()));
        ProjectFile::setSaveFilePath(
            QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) +
            "/no_such_save.xml");
    }

    void boxEditWithTenKept_data()
    {
        QTest::addColumn<int>("graph");
        QTest::newRow("response") << int(Plot::Quantity::Response);
        QTest::newRow("excursion") << int(Plot::Quantity::Excursion);
    }

    // The goal: at most 1.3 times the edit without kept designs, measured in one run.
    void boxEditWithTenKept()
    {
        QFETCH(int, graph);
        const std::unique_ptr<MainWindow> kept = window(10, Plot::Quantity(graph));
        const std::unique_ptr<MainWindow> none = window(0, Plot::Quantity(graph));
        QVERIFY(kept && none);
        int keptStep = 0;
        int noneStep = 0;
        PairedRounds::Options options;
        options.repeat = 20;
        const PairedRounds::Result result = PairedRounds::measure(
            [&] { edit(*kept, keptStep); }, [&] { edit(*none, noneStep); }, options);
        PairedRounds::print(QTest::currentDataTag(), result, options.repeat);
        QVERIFY2(
            result.timeRatio.median <= 1.3,
            qPrintable(QString("%1x the edit without kept designs").arg(result.timeRatio.median)));
    }
};

VENTARO_TEST_MAIN(BenchCompare)
#include "bench_compare.moc"
