#include "export/keptpalette.h"
#include "project/design.h"
#include "project/designdocument.h"
#include "project/keptdesign.h"
#include "project/projectfile.h"
#include "testhelpers.h"
#include "ui/filedialogs.h"
#include "ui/keptcurves.h"
#include "ui/mainwindow.h"
#include "ui/plot.h"
#include "windowfixture.h"

#include <QAction>
#include <QChart>
#include <QComboBox>
#include <QDockWidget>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLegend>
#include <QLineSeries>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include <cmath>

// Comparing designs in the window: keeping the tab's design, the comparison list, the
// kept curves on every chart, undo, and the kept designs saved with the project.
class TestCompare : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

    static KeptCurves *keptOn(const MainWindow &window, BoxKind kind)
    {
        for (KeptCurves *curves : window.findChildren<KeptCurves *>()) {
            if (&curves->chart() == window.plotOf(kind))
                return curves;
        }
        qFatal("no kept curves on a chart");
        return nullptr;
    }

    // The kept designs' curves on a chart.
    static QList<KeptCurves::Curve> keptCurves(const MainWindow &window, BoxKind kind)
    {
        return keptOn(window, kind)->curves();
    }

    static QListWidget *list(const MainWindow &window)
    {
        return child<QListWidget>(window, "keptList");
    }

    static const QList<KeptDesign> &kept(const MainWindow &window)
    {
        return window.findChild<DesignDocument *>()->kept();
    }

    static void chooseGraph(MainWindow &window, const char *choice, Plot::Quantity quantity)
    {
        auto *box = child<QComboBox>(window, choice);
        box->setCurrentIndex(box->findData(int(quantity)));
    }

    // Opens a copy of the reference project on its ported tab.
    QString openReference(const QString &name)
    {
        const QString file = dir.filePath(name);
        QFile::remove(file);
        if (!QFile::copy(QStringLiteral(VENTARO_PROJECT_DATA "/reference.vnp"), file))
            return QString();
        ProjectFile::setSaveFilePath(file);
        return file;
    }

private slots:
    void initTestCase() { QVERIFY(dir.isValid()); }

    // Keeping draws the tab's design on every chart, whatever its kind; undo and redo
    // take it away and bring it back.
    void keepAndUndo()
    {
        QVERIFY(!openReference("keep.vnp").isEmpty());
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.getCurrentTabIndex(), int(BoxKind::Ported));
        QVERIFY(window.isSaved());
        auto *dock = child<QDockWidget>(window, "comparisonDock");
        QVERIFY(!dock->isVisible());

        child<QAction>(window, "actionKeepDesign")->trigger();
        QCOMPARE(kept(window).size(), 1);
        const KeptDesign &first = kept(window).first();
        QCOMPARE(first.kind, BoxKind::Ported);
        // The name says the driver, the kind and its key values.
        QVERIFY2(first.name.contains("W8") && first.name.contains("ported") &&
                     first.name.contains("60.5") && first.name.contains("28"),
                 qPrintable(first.name));
        QVERIFY(!window.isSaved());
        QVERIFY(dock->isVisible());
        QCOMPARE(list(window)->count(), 1);
        QCOMPARE(list(window)->item(0)->text(), first.name);
        for (BoxKind kind : allBoxKinds) {
            const QList<KeptCurves::Curve> curves = keptCurves(window, kind);
            QCOMPARE(curves.size(), 1);
            QCOMPARE(curves[0].points.size(), 201);
            QCOMPARE(curves[0].name, first.name);
            QVERIFY(keptOn(window, kind)->legendShown());
            // The design's own curve stays the thickest line.
            QVERIFY(window.plotOf(kind)->getSeries()->pen().widthF() > curves[0].pen.widthF());
        }
        // Keeping the same design again gives it a name of its own.
        child<QAction>(window, "actionKeepDesign")->trigger();
        QCOMPARE(kept(window).size(), 2);
        QCOMPARE(kept(window)[1].name, first.name + " (2)");
        QVERIFY(kept(window)[1].colour != kept(window)[0].colour);

        QUndoStack *stack = stackOf(window);
        stack->undo();
        stack->undo();
        QVERIFY(kept(window).isEmpty());
        QCOMPARE(list(window)->count(), 0);
        for (BoxKind kind : allBoxKinds) {
            QVERIFY(keptCurves(window, kind).isEmpty());
            QVERIFY(!keptOn(window, kind)->legendShown());
        }
        stack->redo();
        QCOMPARE(kept(window).size(), 1);
        QCOMPARE(keptCurves(window, BoxKind::Sealed).size(), 1);
    }

    // A kept design is a design, not a picture: on any graph it is computed like the
    // design's own, at the window's power. The same design kept draws the same curve;
    // an edit of the design moves only the design's own curve and computes nothing kept.
    void keptCurveFollowsGraphAndPower_data()
    {
        QTest::addColumn<int>("quantity");
        QTest::newRow("response") << int(Plot::Quantity::Response);
        QTest::newRow("spl") << int(Plot::Quantity::Spl);
        QTest::newRow("excursion") << int(Plot::Quantity::Excursion);
        QTest::newRow("port velocity") << int(Plot::Quantity::PortVelocity);
        QTest::newRow("maximum power") << int(Plot::Quantity::MaxPower);
    }

    void keptCurveFollowsGraphAndPower()
    {
        QFETCH(int, quantity);
        QVERIFY(!openReference("graph.vnp").isEmpty());
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        child<QAction>(window, "actionKeepDesign")->trigger();
        chooseGraph(window, "portedGraphComboBox", Plot::Quantity(quantity));
        Plot *plot = window.plotOf(BoxKind::Ported);
        const auto keptPoints = [&window] {
            return keptCurves(window, BoxKind::Ported).value(0).points;
        };
        QVERIFY(keptPoints().size() > 100);
        QCOMPARE(keptPoints(), plot->getSeries()->points());

        auto *power = child<QDoubleSpinBox>(window, "inputPowerDoubleSpinBox");
        power->setValue(40);
        QCOMPARE(window.getDesign().inputPower, 40.0);
        QCOMPARE(keptPoints(), plot->getSeries()->points());

        const int computed = keptOn(window, BoxKind::Ported)->computations();
        const QList<QPointF> before = keptPoints();
        child<QTabWidget>(window, "tabWidget")->setCurrentIndex(int(BoxKind::Ported));
        child<QDoubleSpinBox>(window, "portedVolumeDoubleSpinBox")->setValue(30);
        QCOMPARE(window.getPortedBox().getBoxVolume(), 30.0);
        QVERIFY(plot->getSeries()->points() != before);
        QCOMPARE(keptPoints(), before);
        QCOMPARE(keptOn(window, BoxKind::Ported)->computations(), computed);
    }

    // A kept design that cannot show the chosen graph (a sealed box has no port) draws
    // nothing there, and its legend entry says why.
    void keptThatCannotBeDrawn()
    {
        QVERIFY(!openReference("nodraw.vnp").isEmpty());
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        child<QTabWidget>(window, "tabWidget")->setCurrentIndex(int(BoxKind::Sealed));
        child<QAction>(window, "actionKeepDesign")->trigger();
        chooseGraph(window, "portedGraphComboBox", Plot::Quantity::PortVelocity);
        const QList<KeptCurves::Curve> curves = keptCurves(window, BoxKind::Ported);
        QCOMPARE(curves.size(), 1);
        QVERIFY(curves[0].points.isEmpty());
        QVERIFY2(curves[0].name.contains(Plot::missingText(EnclosureAnalysis::Missing::Port)),
                 qPrintable(curves[0].name));
    }

    // Renaming and hiding in the list are undoable edits of the kept designs.
    void renameAndHide()
    {
        QVERIFY(!openReference("rename.vnp").isEmpty());
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        child<QAction>(window, "actionKeepDesign")->trigger();
        const QString name = kept(window).first().name;

        list(window)->item(0)->setText("40 L against 60 L");
        QCOMPARE(kept(window).first().name, QString("40 L against 60 L"));
        QCOMPARE(keptCurves(window, BoxKind::Sealed).value(0).name, QString("40 L against 60 L"));
        // An emptied name is put back.
        list(window)->item(0)->setText("  ");
        QCOMPARE(kept(window).first().name, QString("40 L against 60 L"));
        QCOMPARE(list(window)->item(0)->text(), QString("40 L against 60 L"));

        list(window)->item(0)->setCheckState(Qt::Unchecked);
        QVERIFY(!kept(window).first().visible);
        QVERIFY(keptCurves(window, BoxKind::Ported).isEmpty());

        stackOf(window)->undo();
        QVERIFY(kept(window).first().visible);
        QCOMPARE(keptCurves(window, BoxKind::Ported).size(), 1);
        stackOf(window)->undo();
        QCOMPARE(kept(window).first().name, name);
        QCOMPARE(list(window)->item(0)->text(), name);
    }

    // Loading puts a kept design back into its tab, its own driver included, also one
    // the database does not hold; undo puts the edited design back. Removing is undoable.
    void loadAndRemove()
    {
        QVERIFY(!openReference("load.vnp").isEmpty());
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        child<QAction>(window, "actionKeepDesign")->trigger();
        const int count = window.getDriverCount();

        child<QDoubleSpinBox>(window, "portedVolumeDoubleSpinBox")->setValue(30);
        child<QTabWidget>(window, "tabWidget")->setCurrentIndex(int(BoxKind::Sealed));
        child<QSpinBox>(window, "numberSpinBox")->setValue(count + 1);
        QCOMPARE(window.getDriverCount(), count + 1);

        list(window)->setCurrentRow(0);
        child<QPushButton>(window, "keptLoadButton")->click();
        QCOMPARE(window.getPortedBox().getBoxVolume(), 60.5);
        QCOMPARE(window.getDriverCount(), count);
        QCOMPARE(window.getCurrentTabIndex(), int(BoxKind::Ported));
        QCOMPARE(child<QDoubleSpinBox>(window, "portedVolumeDoubleSpinBox")->value(), 60.5);
        QCOMPARE(window.getCurrentSpeaker().getModel(), QString("W8 \"Pro\""));
        QCOMPARE(child<QComboBox>(window, "modelComboBox")->currentText(), QString("W8 \"Pro\""));
        // The kept curve and the design's own lie on each other again.
        QCOMPARE(keptCurves(window, BoxKind::Ported).value(0).points,
                 window.plotOf(BoxKind::Ported)->getSeries()->points());

        stackOf(window)->undo();
        QCOMPARE(window.getPortedBox().getBoxVolume(), 30.0);
        QCOMPARE(window.getDriverCount(), count + 1);

        child<QPushButton>(window, "keptRemoveButton")->click();
        QVERIFY(kept(window).isEmpty());
        stackOf(window)->undo();
        QCOMPARE(kept(window).size(), 1);
    }

    // Saved with the project and there again when it opens.
    void savedWithProject()
    {
        const QString file = openReference("saved.vnp");
        QVERIFY(!file.isEmpty());
        QString name;
        {
            MainWindow window;
            child<QAction>(window, "actionKeepDesign")->trigger();
            list(window)->item(0)->setCheckState(Qt::Unchecked);
            name = kept(window).first().name;
            child<QAction>(window, "actionProjectSave")->trigger();
            QVERIFY(window.isSaved());
        }
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(window.isSaved());
        QCOMPARE(kept(window).size(), 1);
        QCOMPARE(kept(window).first().name, name);
        QVERIFY(!kept(window).first().visible);
        QCOMPARE(list(window)->item(0)->checkState(), Qt::Unchecked);
        QVERIFY(child<QDockWidget>(window, "comparisonDock")->isVisible());
        QVERIFY(keptCurves(window, BoxKind::Sealed).isEmpty());
    }

    // The Curve Plot export holds a column per visible kept design, named in its header,
    // with the values the chart draws.
    void curveExportColumns()
    {
        QVERIFY(!openReference("export.vnp").isEmpty());
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QAction *keep = child<QAction>(window, "actionKeepDesign");
        keep->trigger();
        keep->trigger();
        keep->trigger();
        list(window)->item(1)->setCheckState(Qt::Unchecked);
        list(window)->item(2)->setText("third");
        child<QDoubleSpinBox>(window, "portedVolumeDoubleSpinBox")->setValue(30);

        const QString file = dir.filePath("curve.dat");
        FileDialogs::setChooser([&file](QWidget *, const FileDialogs::Request &) { return file; });
        child<QAction>(window, "actionCurve_Plot")->trigger();
        FileDialogs::setChooser(nullptr);
        QFile data(file);
        QVERIFY(data.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = data.readAll().split('\n');
        QCOMPARE(lines[2], QByteArray("# columns: freq. \"Orvane W8 'Pro'\" \"") +
                               kept(window)[0].name.toUtf8().replace('"', '\'') + "\" \"third\"");
        const QList<QPointF> own = window.plotOf(BoxKind::Ported)->getSeries()->points();
        const QList<QPointF> first = keptCurves(window, BoxKind::Ported)[0].points;
        QCOMPARE(lines.size(), 3 + own.size() + 1);
        for (qsizetype i = 0; i < own.size(); ++i) {
            const QList<QByteArray> words = lines[3 + i].split(' ');
            QCOMPARE(words.size(), 4);
            QCOMPARE(words[1], QByteArray::number(own[i].y(), 'g', 6));
            QCOMPARE(words[2], QByteArray::number(first[i].y(), 'g', 6));
            // The kept designs were kept before the edit: the same box for both.
            QCOMPARE(words[3], words[2]);
        }
    }

    // The most kept designs a project holds stay apart: no two share colour and line
    // style, none has the colour of the design's own curve, and the keep action stops
    // there.
    void manyKeptDesigns()
    {
        QVERIFY(!openReference("many.vnp").isEmpty());
        MainWindow window;
        window.resize(1024, 700);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QAction *keep = child<QAction>(window, "actionKeepDesign");
        for (int i = 0; i < KeptDesign::maxCount; ++i)
            keep->trigger();
        QCOMPARE(kept(window).size(), KeptDesign::maxCount);
        QVERIFY(!keep->isEnabled());
        const QColor own = window.plotOf(BoxKind::Ported)->getSeries()->pen().color();
        QSet<QString> looks;
        for (const KeptCurves::Curve &curve : keptCurves(window, BoxKind::Sealed)) {
            QVERIFY(curve.pen.color() != own);
            looks.insert(curve.pen.color().name() + QString::number(curve.pen.style()));
        }
        QCOMPARE(looks.size(), KeptDesign::maxCount);
        // The list scrolls rather than growing the window.
        QVERIFY(list(window)->verticalScrollBar()->maximum() > 0);
        QVERIFY(window.height() <= 700);
        stackOf(window)->undo();
        QVERIFY(keep->isEnabled());
    }
};

VENTARO_TEST_MAIN(TestCompare)
#include "tst_compare.moc"
